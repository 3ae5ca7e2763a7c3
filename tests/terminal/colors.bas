' Colours: printed text takes the colours set last; CLS blanks the screen in
' the current background.
COLOR 14, 1
PRINT "yellow on blue"
COLOR , 4
PRINT "black on red"
COLOR 2 + 8
PRINT "light green on black"
COLOR 7, 6
CLS
PRINT "gray on brown"
