' Lines with more arguments than a line holds (25): the ones past the
' 25th are dropped, from a command and from a call, on every pass.
DECLARE total(a1: INT, a2: INT, a3: INT, a4: INT, a5: INT, a6: INT, a7: INT, a8: INT, a9: INT, a10: INT, a11: INT, a12: INT, a13: INT, a14: INT, a15: INT, a16: INT, a17: INT, a18: INT, a19: INT, a20: INT, a21: INT, a22: INT, a23: INT, a24: INT)
FOR pass = 1 TO 2
  PRINT 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27
  total 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27
  PRINT "pass", pass
NEXT pass
END
SUB total
  PRINT "first", a1, "last", a24
  RETURN
