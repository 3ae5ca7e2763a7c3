' Leaving a loop early. There is no EXIT FOR: GOTO a label after the loop.
DIM temps[7]: INT
LET temps = 12, 15, 9, -2, 7, -5, 11
FOR day = 0 TO 6
  IF temps[day] < 0 THEN GOTO frost
NEXT day
PRINT "no frost this week"
GOTO after_search
frost:
PRINT "first frost on day ", day, "at ", temps[day], "degrees"
after_search:

' A WHILE or DO loop left with GOTO leaves its bookkeeping behind. Inside a
' SUB, RETURN leaves the loop and clears it, so a search goes in a SUB.
DECLARE first_above(limit: INT)
PRINT "first day above 14: ", first_above(14)
PRINT "first day above 20: ", first_above(20)
END

SUB first_above
  i = 0
  WHILE i < 7
    IF temps[i] > limit THEN RETURN i
    i = i + 1
  WEND
  RETURN -1
