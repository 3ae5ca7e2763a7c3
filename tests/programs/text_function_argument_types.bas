' Text functions given the less common kinds of argument: a memory block
' and the scratch text as texts, wide and unsigned numbers as positions,
' and last a text where a number is wanted, which stops the program.
DIM m: MEMORY
DIM i: INT
DIM big: INT64
DIM u: UINT
DIM f: FLOAT
DIM s: STRING
PRINT MEMALLOC(m, 8, 1)
i = 1751477360
MEMWRITE m, 1, i
PRINT LEN(m), MID$(m, 2, 2) + "|" + LEFT$(m, 3) + "|", ASC(m)
s = "scratch text"
PRINT LEFT$(s, 7)
PRINT MID$(SYSTEM_STRING0, 2, 3) + "|" + RIGHT$(SYSTEM_STRING0, 2)
big = 3
u = 2
f = 2.9
PRINT MID$(s, big, u) + "|" + LEFT$(s, f) + "|" + CHR$(big + 62)
PRINT INSTR(u, s, "c"), INSTR(s, SYSTEM_STRING0)
i = 0
PRINT MID$(s, s, 2)
