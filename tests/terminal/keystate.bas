' KEYSTATE sees keys without taking them: INKEY$ still gets the first one.
' Each key counts once, also the ones INKEY$ discards.
PRINT "keys:"
PRINT "[", KEYSTATE(38), KEYSTATE(38), "]"
k$ = INKEY$(1)
PRINT "[", k$, KEYSTATE(65), KEYSTATE(65), KEYSTATE(66), KEYSTATE(67), "]"
