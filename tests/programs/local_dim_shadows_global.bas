' A local DIM part-way through a SUB hides the global from there on, and
' the global shows again on the next call until the DIM runs again.
DECLARE show(n: INT)
total = 1
show 1
show 2
PRINT "global", total
END
SUB show
  PRINT n, "before", total
  DIM total: INT
  total = 50 + n
  PRINT n, "after", total
  RETURN
