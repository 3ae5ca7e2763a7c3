' Text functions called inside expressions, with every kind of argument:
' names of each type, whole and fractional numbers, literals, the results
' of other calls, array elements, and texts longer than an argument holds.
DIM s, t, u: STRING
DIM words[3]: STRING
DIM n, k: INT
DIM d: DOUBLE
DIM c: CHAR
DIM w: WORD
s = "Hello, world"
words[0] = "alpha"
words[1] = "beta"
words[2] = "gamma"
n = 3
d = 2.75
c = 66
w = 4
PRINT MID$(s, n, 4) + "|" + MID$(s, d, w) + "|" + MID$(s, 8) + "|" + MID$(s, 20, 2) + "|"
PRINT LEFT$(s, n) + RIGHT$(s, w) + LEFT$(words[1], 2) + RIGHT$(words[n - 1], 3)
PRINT LEN(s), LEN(words[2]), LEN(""), LEN(MID$(s, 2, 3)), LEN(n), LEN(d)
PRINT ASC(s), ASC(""), ASC(words[0]), ASC(MID$(s, 5, 1)) + 1
PRINT CHR$(65 + n) + CHR$(c) + CHR$(w + 60) + CHR$(321) + CHR$(d * 20) + "|" + CHR$(0) + "|"
PRINT INSTR(s, "o"), INSTR(6, s, "o"), INSTR(s, LEFT$(words[1], 1)), INSTR(n, s, "l"), INSTR(s, "xyz")
k = 0
FOR n = 1 TO 5
  k = k + ASC(MID$(s, n, 1)) + LEN(LEFT$(s, n))
NEXT n
PRINT k
t = ""
FOR n = 1 TO 300
  t = t + CHR$(65 + n % 26)
NEXT n
u = LEFT$(t, 253)
PRINT LEN(t), LEN(u), LEN(MID$(u, 1, 253) + "")
PRINT LEN(MID$(t, 1, 254))
