' Dimensions whose byte count passes 64 bits are refused, not wrapped round.
PRINT "before"
DIM a[2000000000, 2000000000]: DOUBLE
PRINT "not reached"
