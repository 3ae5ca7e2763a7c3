' With standard output in a file, only the printed text reaches it.
COLOR 14, 1
CLS
LOCATE 5, 10
PRINT "text"
PRINT "[", INKEY$, "]"
