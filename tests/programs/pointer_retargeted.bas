' One pointer, one line that writes through it, three targets in turn.
DIM a, b, c: INT
DIM p: POINTER
FOR i = 1 TO 3
  IF i = 1 THEN p = a
  IF i = 2 THEN p = b
  IF i = 3 THEN p = c
  #p = i * 10
  PRINT a, b, c
NEXT i
