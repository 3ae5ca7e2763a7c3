' A sized string as long as the largest INT cannot have its terminator.
PRINT "before"
DIM s[2147483647]: ISTRING
PRINT "not reached"
