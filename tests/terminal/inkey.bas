' The key typed before the program polled, then nothing: the second poll
' returns at once with the empty text.
PRINT "keys:"
PRINT "[", INKEY$, "]"
PRINT "[", INKEY$, "]"
