' Single-line and block conditionals.
x = 3
IF x > 2 THEN PRINT "big" ELSE PRINT "small"
IF x > 5 THEN PRINT "big" ELSE PRINT "small"
IF x > 5 THEN PRINT "not shown"
IF 0.5 THEN PRINT "0.5 is true"
IF x = 3 THEN
  PRINT "block true"
  IF x = 4 THEN PRINT "inner single line"
ELSE
  PRINT "block false"
END IF
IF x = 4 THEN
  PRINT "not shown"
  IF x THEN
    PRINT "nested"
  ELSE
    PRINT "nested else"
  END IF
ELSE
  PRINT "outer else"
END IF
IF x = 3 THEN GOTO jumped
PRINT "not shown"
jumped:
PRINT "jumped"
name$ = "target"
GOTO $name$
PRINT "not shown"
target:
IF x THEN END
PRINT "not shown"
