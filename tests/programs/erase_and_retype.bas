' A name erased and made again with another type by the same lines of a
' loop: every pass sees the variable made last.
FOR i = 1 TO 2
  DIM v: INT
  v = 7 + i
  PRINT v
  ERASE v
  DIM v[10]: ISTRING
  v = "text"
  PRINT v, LEN(v)
  ERASE v
  DIM v: DOUBLE
  v = i / 4
  PRINT v
  ERASE v
NEXT i
PRINT "end"
