' Subroutines: recursion inside expressions, parameters by reference and
' by value, locals that vanish and hide globals.
DECLARE fact(n: INT)
DECLARE shout(s: STRING)
DECLARE half(i: INT)
DECLARE scope()
PRINT fact(5)
word$ = "quiet"
shout word$
PRINT word$
shout "literal"
half 2.9
half -2.9
total = 1
scope
PRINT "global total", total
PRINT "made inside:", made
END
SUB fact
  IF n <= 1 THEN RETURN 1
  RETURN n * fact(n - 1)
SUB shout
  s = s + "!"
  RETURN
SUB half
  PRINT "got", i
  RETURN
SUB scope
  DIM total: INT
  total = 50
  PRINT "local total", total
  made = 1
  RETURN
