' Reads a text file line by line: shopping.txt, next to this program.
' READ gives 0 while it reads a line and 999 once nothing is left, so the
' loop asks READ itself. (EOF(f) turns 16 only after a read that found
' nothing, and NOT(EOF(f)) is always true: NOT inverts bits.)
DIM list: FILE
DIM item$: STRING
IF OPEN(list, APPDIR$ + "shopping.txt", "r") <> 0 THEN
  PRINT "cannot open shopping.txt"
  END
END IF
count = 0
WHILE READ(list, item$) = 0
  count = count + 1
  PRINT count, ": ", item$
WEND
CLOSE list
PRINT count, "things to buy"
