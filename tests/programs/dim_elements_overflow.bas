' Three dimensions whose element count passes 64 bits are refused too.
PRINT "before"
DIM a[2000000000, 2000000000, 2000000000]: INT
PRINT "not reached"
