' A record parameter given no argument has no record: reading a member of
' it stops the program with an unknown name.
TYPE PT
  DIM x: INT
END TYPE
DECLARE f(n: INT, p: PT)
f 1
PRINT "after"
END

SUB f
  PRINT "in", n
  PRINT p.x
  RETURN
