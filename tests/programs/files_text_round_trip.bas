' Text files: lines, numbers, the cut of long lines and the end of the file.
DIM f: FILE
DIM s: STRING
DIM n, m: INT
DIM d: DOUBLE
DIM a$, b$: STRING
a$ = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
b$ = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"
OPEN f, "notes.txt", "w"
PRINT "open for writing: ", @FILESTATUS
WRITE f, "first line"
WRITE f, 42, -7
WRITE f, 2.5
WRITE f, a$, b$
WRITE f
CLOSE f
PRINT "open for reading: ", OPEN(f, "notes.txt", "Read")
READ f, s
PRINT "[", s, "]"
PRINT "two numbers: ", READ(f, n, m), n, m
READ f, d
PRINT "a double: ", d, "at end: ", EOF(f)
READ f, s
PRINT "rest of that line: [", s, "]"
READ f, s
PRINT "first 253: ", s
READ f, s
PRINT "then: ", s
READ f, s
PRINT "empty line: [", s, "]"
PRINT "after the last line: ", EOF(f)
s = "unchanged"
PRINT "past the end: ", READ(f, s), s, " at end: ", EOF(f)
CLOSE f
' A last line without a line end, written byte by byte.
DIM raw: BFILE
DIM c1, c2: CHAR
c1 = "x"
c2 = "y"
OPEN raw, "tail.txt", "w"
WRITE raw, c1, c2, c1
CLOSE raw
OPEN f, "tail.txt", "r"
PRINT "tail: ", READ(f, s), s, " at end: ", EOF(f)
PRINT "past the end: ", READ(f, s), s, " at end: ", EOF(f)
