' Jumps out of a WHILE body and out of case bodies, from lines that run
' again and again. A case body left by a jump drops its selection's frame,
' so hundreds of such jumps never fill the control stack; a loop left by a
' jump keeps its frame, so that happens only a few times here.
n = 0
w = 0
s = 0
again:
n = n + 1
IF n > 700 THEN GOTO done
WHILE n <= 3
  w = w + 1
  PRINT "while", n
  GOTO again
WEND
SELECT n
CASE 700
  PRINT "last case", n
  GOTO again
CASE ELSE
  s = s + 1
  GOTO again
END SELECT
done:
PRINT "while", w, "select", s, "n", n
