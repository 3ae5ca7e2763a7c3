' Comments after the code of a line: commas and '=' in them change nothing.
n = 0 ' start, at = zero
FOR i = 1 TO 10 STEP 2   ' counter, with a step
  n = n + i ' add it
NEXT i ' next
PRINT n
k = 0
WHILE k < 3  ' test, k = 10
  k = k + 1
WEND ' done
PRINT k
IF n > 10 THEN ' block form
  PRINT "big" ' it's big
ELSE ' otherwise
  PRINT "small"
END IF ' after the block
IF k = 3 THEN PRINT "three" ELSE PRINT "other" ' one line
LET a = 7 ' = 8, 9
PRINT a
PRINT "it's a literal ' not a comment" ' but this is
CALL show ' with a call
END
SUB show ' the SUB line
  PRINT "shown" ' from the SUB
  RETURN ' back
