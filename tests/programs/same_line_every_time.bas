' A line reads the same every time it runs: an argument list that loses
' its enclosing parentheses, and an IF whose condition has more commas
' than a line has arguments.
DIM i: INT
FOR i = 1 TO 2
  PRINT ((1) + INSTR("abc", "c"))
  PRINT ((1, 2), (3))
NEXT i
FOR i = 1 TO 3
  IF i = 2 THEN
    IF 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25 THEN PRINT "inner"
  END IF
  PRINT i
NEXT i
