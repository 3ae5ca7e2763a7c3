' Selections whose cases are listed once kept: nested ones, a case that
' names a variable, and a case whose test calls a routine that erases the
' selector's variable: the selection still holds it, so the ERASE stops.
DECLARE wipe()
DIM v, limit, k: INT
limit = 3
FOR k = 1 TO 4
  v = k
  SELECT v % 4
    CASE 1
      PRINT "one"
      SELECT v
        CASE 1
          PRINT "inner one"
        CASE ELSE
          PRINT "inner other"
      END SELECT
    CASE limit
      PRINT "limit"
    CASE ELSE
      PRINT "else", v
  END SELECT
NEXT k
SELECT v
  CASE 9
    PRINT "nine"
  CASE wipe()
    PRINT "wiped"
  CASE ELSE
    PRINT "not wiped"
END SELECT
PRINT "not shown"
END

SUB wipe
  ERASE v
  RETURN 4
