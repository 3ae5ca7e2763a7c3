' Keys typed one at a time, each once the program has shown that it waits;
' x and y come together. Up: KEYSTATE counts it once, and in character
' mode it has no character.
PRINT "ready"
DO
LOOP UNTIL KEYSTATE(38)
PRINT "[", KEYSTATE(38), LEN(INKEY$), "]"
' x and y typed together: INKEY$ keeps the first and discards the other,
' which KEYSTATE counts all the same.
DO
LOOP UNTIL KEYSTATE(89)
PRINT "[", INKEY$, INKEY$, KEYSTATE(88), KEYSTATE(89), "]"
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
