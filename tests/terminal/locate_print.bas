' Cursor moves: text lands where LOCATE put the cursor. Positions off the
' screen (row 0, column 200) leave the cursor where it was; rows and columns
' are taken in 16 bits, so 65541 is row 5.
PRINT "junk to be cleared"
CLS
LOCATE 5, 10
PRINT "hello"
LOCATE 65541, 65540
PRINT "ab"
LOCATE 1, 1
PRINT "top"
LOCATE 0, 3
LOCATE 5, 200
PRINT "next"
LOCATE 24, 79
PRINT "!",
