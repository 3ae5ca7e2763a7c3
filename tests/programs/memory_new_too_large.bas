' NEW of more than a block can hold fails with error 2 and leaks nothing.
DIM p: POINTER
p = NEW(INT, 3)
#p[2] = 4
PRINT #p[2]
p = NEW(INT, 2147483647)
PRINT "not reached"
