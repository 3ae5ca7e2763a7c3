' The screen as the program leaves it: CLS blanks all of it in the colours
' set last, LOCATE places the text, and each text keeps the colours set
' before it was printed.
PRINT "junk to be cleared"
COLOR 7, 6
CLS
LOCATE 3, 5
COLOR 14, 1
PRINT "yellow on blue"
COLOR , 4
PRINT "black on red"
COLOR 2 + 8
LOCATE 10, 20
PRINT "light green on black"
COLOR 31
LOCATE 24, 79
PRINT "!",
