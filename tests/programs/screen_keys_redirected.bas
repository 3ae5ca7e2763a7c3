' Standard output is a file and standard input is not a terminal: the
' screen commands write nothing, and key polling reads nothing, so the
' line after it is still there for INPUT.
PRINT "a"
LOCATE 5, 10
CLS
COLOR 14, 1
COLOR , 1
COLOR 14,
PRINT "b"
k$ = INKEY$
PRINT "[", k$, "]"
PRINT "[", INKEY$(1), "]"
PRINT KEYSTATE(65), KEYSTATE(13), KEYSTATE(300), KEYSTATE(-1)
line$ = ""
INPUT line$
PRINT line$
