' The numeric functions. Whole results print as integers, others with two decimals.
PRINT CEIL(-1.5), FLOOR(-1.5), INT(-1.5), CEIL(1.2), FLOOR(1.8), INT(3.7), INT(-3.7)
PRINT INT(3000000000), INT(-3000000000), INT(2147483647.9)
PRINT SGN(-5), SGN(2.5), SGN(0), SGN(-0.0), NOT(0), NOT(2.9), NOT(-1), NOT(-2.9)
PRINT ABS(-2.5), ABS(3), SQR(16), EXP(0), LOG(1), LOG10(1000)
PRINT SIN(0), COS(0), TAN(0), ASIN(1), ACOS(1), ATAN(1), SINH(0), COSH(0), TANH(0)
PRINT SIN(1.5707963267948966), EXP(1), LOG(EXP(2)), SINH(1), COSH(1), TANH(1)
' Not-a-number and the infinities pass through and do not stop the run.
DIM x: DOUBLE
x = SQR(-1)
PRINT SGN(x), STR$(x), INT(x)
x = LOG(0)
PRINT STR$(x), SGN(x), INT(x)
x = EXP(1000)
PRINT STR$(x), SGN(x), ABS(-x) > 0
' RND(x) lies in [0, x * 32767/32768] (mirrored for a negative x).
PRINT RND(0), RND(10) >= 0 & RND(10) <= 9.99969482421875, RND(1) < 1, RND(-10) <= 0 & RND(-10) >= -9.99969482421875
