' orbits: DOUBLE and FLOAT arithmetic with SIN, COS, SQR, ATAN and EXP: a
' planet stepped around a sun with leapfrog steps, then Simpson's rule.
DIM steps, i, k, slices: INT
DIM x, y, vx, vy, ax, ay, r, dt, energy, angle, far, near: DOUBLE
DIM h, area, t: DOUBLE
DIM drift: FLOAT
steps = 250000 ' size 400
dt = 0.001
x = 1.0
y = 0.0
vx = 0.0
vy = 1.2
far = 0
near = 10
r = SQR(x * x + y * y)
ax = -x / (r * r * r)
ay = -y / (r * r * r)
FOR i = 1 TO steps
  vx = vx + ax * dt / 2
  vy = vy + ay * dt / 2
  x = x + vx * dt
  y = y + vy * dt
  r = SQR(x * x + y * y)
  ax = -x / (r * r * r)
  ay = -y / (r * r * r)
  vx = vx + ax * dt / 2
  vy = vy + ay * dt / 2
  IF r > far THEN far = r
  IF r < near THEN near = r
NEXT i
energy = (vx * vx + vy * vy) / 2 - 1 / r
angle = ATAN(y / x)
' Simpson's rule over a damped wave, in single precision on the side.
slices = steps / 4
h = 3.0 / slices
area = COS(0) * SIN(0) * EXP(0) + COS(3.0) * SIN(3.0) * EXP(-3.0)
drift = 0
FOR k = 1 TO slices - 1
  t = k * h
  IF k % 2 = 1 THEN
    area = area + 4 * COS(t) * SIN(t) * EXP(-t)
  ELSE
    area = area + 2 * COS(t) * SIN(t) * EXP(-t)
  END IF
  drift = drift + SIN(t) * SIN(t) + COS(t) * COS(t) - 1
NEXT k
area = area * h / 3
DECIMALS 6
PRINT "orbits ", x, y, far, near, energy, angle, area, " ", ABS(drift) < 0.01
