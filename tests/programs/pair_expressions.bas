' One operand and one operator on a literal or a name, each operator with
' each kind of right side, negated names, a text where a number was read
' before, and a remainder by a variable that comes to zero, which stops
' the program.
DIM n, z, i, r: INT
DIM d: DOUBLE
DIM s, t: STRING
n = 7
z = 0
d = 2.5
s = "ab"
PRINT n + 1, n - 1, n * 3, n / 2, n % 3, n < 8, n > 8, n = 7, n <= 6, n >= 7
PRINT n + d, n - d, n * d, n / d, n % d, n < d, d > n, n <> d
PRINT -n + 1, 2 - n, -n * -d, 9 % n, 1 / d, 3 ^ 2, n & 3, n | 8
FOR i = 1 TO 2
  t = s + "c"
  PRINT t, i * 10
  IF i = 1 THEN s = "x"
NEXT i
FOR i = 1 TO 3
  r = i % 2
  z = i - 2
  PRINT r, n % z
NEXT i
