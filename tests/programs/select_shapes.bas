' Selections of every shape: cases side by side sharing a body, a nested
' selection inside a case, CASE ELSE before the last case, a matched case
' with no body, and a selection run again and again.
DIM k, j, n: INT
FOR k = 0 TO 5
  SELECT k
    CASE 0
    CASE 1
      PRINT "one"
      SELECT k + 1
        CASE 2
          PRINT " inner two"
        CASE ELSE
          PRINT " inner else"
      END SELECT
    CASE ELSE
      PRINT "else", k
    CASE 2
    CASE 3
      PRINT "two or three", k
    CASE 4
  END SELECT
NEXT k
n = 0
FOR j = 1 TO 3
  SELECT j % 2
    CASE 0
      n = n + 10
    CASE ELSE
      n = n + 1
  END SELECT
NEXT j
PRINT n
