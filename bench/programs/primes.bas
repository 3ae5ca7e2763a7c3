' primes: trial division with a DO ... LOOP UNTIL inside a SUB that
' returns early, then Euclid's gcd as a DO loop over pairs of numbers.
DECLARE isprime(num: INT)
DECLARE gcd(x: INT, y: INT)
DIM limit, num, count, last, a, b, coprime, gsum: INT
limit = 100000 ' size 300
count = 0
last = 0
FOR num = 2 TO limit
  IF isprime(num) THEN
    count = count + 1
    last = num
  END IF
NEXT num
coprime = 0
gsum = 0
FOR a = 1 TO limit / 100
  FOR b = a TO a + 60
    IF gcd(a * 7 + 3, b * 5 + 1) = 1 THEN coprime = coprime + 1
    gsum = gsum + gcd(a * b, a + b)
  NEXT b
NEXT a
PRINT "primes ", count, last, coprime, gsum
END

SUB isprime
  DIM d: INT
  IF num < 4 THEN RETURN num > 1
  IF num % 2 = 0 THEN RETURN 0
  d = 3
  DO
    IF num % d = 0 THEN RETURN 0
    d = d + 2
  LOOP UNTIL d * d > num
  RETURN 1

SUB gcd
  DIM r: INT
  DO
    r = x % y
    x = y
    y = r
  LOOP UNTIL y = 0
  RETURN x
