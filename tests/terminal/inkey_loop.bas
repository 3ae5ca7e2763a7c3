' Reads single keys and prints without end, for a reader that goes away.
DO
  k$ = INKEY$
  PRINT "waiting for a key"
LOOP UNTIL k$ = "q"
