' Keys typed one at a time, each once the program has shown that it waits.
' Up: KEYSTATE counts it once, and in character mode it has no character.
PRINT "ready"
DO
LOOP UNTIL KEYSTATE(38)
PRINT "[", KEYSTATE(38), LEN(INKEY$), "]"
' Characters, as codes, until a full stop.
DO
  DO
    k$ = INKEY$
  LOOP UNTIL k$ <> ""
  PRINT "[", ASC(k$), "]"
LOOP UNTIL k$ = "."
' Left: KEYSTATE leaves the key to INKEY$.
DO
LOOP UNTIL KEYSTATE(37)
PRINT "[", ASC(INKEY$(1)), KEYSTATE(37), "]"
' Virtual-key codes until Q.
DO
  DO
    k$ = INKEY$(1)
  LOOP UNTIL k$ <> ""
  PRINT "[", ASC(k$), "]"
LOOP UNTIL k$ = "Q"
