' Every kind of value prints in its own form.
PRINT "a", 1, "b"
PRINT "open",
PRINT " line"
PRINT
DIM i: INT
DIM w: WORD
i = 7
w = 7
PRINT i, w, "|"
DIM f: FLOAT
f = 2.5
PRINT f
f = 3
PRINT f
DIM d: DOUBLE
d = 0.3
PRINT d, "|"
DIM c: CHAR
c = "x"
PRINT c, c, "|"
DIM big: INT64
big = 5000000000
PRINT big, "|"
DIM u: UINT
u = 0xFFFFFFFF
PRINT u, "|"
DIM m: MEMORY
PRINT m, "|"
PRINT SYSTEM_STDOUT0, DECIMAL_PREC, "|"
PRINT 12, 1.5, 5000000000, "|"
