' Answered on the terminal: a Yes/No box, then an OK/Cancel box whose
' input has ended (its default, Cancel, through MB_DEFBUTTON2).
DIM r: INT
r = MSGBOX(0, "Continue?", "Question", 4)
PRINT "yes/no:", r
r = MSGBOX(0, "Again?", "Question", 0x101)
PRINT "ended:", r
