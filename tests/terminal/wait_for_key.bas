' Polls until q is typed, so that it can be ended by a signal while the
' terminal reads single keys.
PRINT "ready"
DO
  k$ = INKEY$
LOOP UNTIL k$ = "q"
PRINT "done"
