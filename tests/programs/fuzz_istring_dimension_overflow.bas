' An ISTRING array whose first dimension leaves no room for the
' terminator's byte: out of memory (2), no overflow.
DIM s[2147483647]: ISTRING
PRINT "not reached"
