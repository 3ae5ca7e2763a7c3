' A selector with a side effect runs once for each case line it is tested
' against, up to the one that matches, on every pass of the same lines.
DECLARE bump()
count = 0
FOR i = 1 TO 3
  SELECT bump()
  CASE 1
    PRINT "one"
  CASE 3
    PRINT "three"
  CASE ELSE
    PRINT "else"
  END SELECT
NEXT i
PRINT "calls", count
END
SUB bump
  count = count + 1
  RETURN count
