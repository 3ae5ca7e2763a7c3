' Multi-way selection: shared bodies, a default anywhere, no match.
FOR v = 1 TO 4
  SELECT v
  CASE 1
  CASE 2
    PRINT v, "one or two"
  CASE ELSE
    PRINT v, "default"
  CASE 3
    PRINT v, "three"
  END SELECT
NEXT v
SELECT 9
CASE 1
  PRINT "not shown"
END SELECT
PRINT "no match"
s$ = "b"
SELECT s$
CASE "a"
  PRINT "a"
CASE "b"
  PRINT "b"
END SELECT
