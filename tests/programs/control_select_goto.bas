' A jump out of a case body leaves the selection: its frame goes.
SELECT 1
CASE 1
  GOTO away
END SELECT
away:
PRINT "left the selection"
END SELECT
