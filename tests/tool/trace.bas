' traced
x = 1
IF x = 1 THEN PRINT "one"
CALL show
END
SUB show
  PRINT "shown"
  RETURN
