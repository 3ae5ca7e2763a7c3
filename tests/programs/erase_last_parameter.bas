' ERASE of a SUB's only parameter while a local follows it, the name made
' again as a local, over several calls: each call gives back exactly what
' it made.
DECLARE shuffle(word: STRING)
DIM i: INT
FOR i = 1 TO 5
  shuffle "w" + STR$(i)
NEXT i
PRINT "done"
END

SUB shuffle
  DIM before: INT
  before = LEN(word)
  ERASE word
  DIM word: INT
  word = before * 10
  PRINT before, word
  RETURN
