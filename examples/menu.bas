' A small menu: SELECT picks what to do until the user chooses to quit.
DECLARE square(n: INT)
choice = 0
n = 0
WHILE choice <> 3
  PRINT "1) square a number   2) count down   3) quit"
  INPUT "choice? ", choice
  SELECT choice
  CASE 1
    INPUT "number? ", n
    PRINT n, "squared is ", square(n)
  CASE 2
    FOR i = 3 TO 1 STEP -1
      PRINT i,
    NEXT i
    PRINT "lift off!"
  CASE 3
    PRINT "bye"
  CASE ELSE
    PRINT "please type 1, 2 or 3"
  END SELECT
WEND
END

SUB square
  RETURN n * n
