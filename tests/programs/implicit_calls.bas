' Routines called by their names alone, line after line: with and without
' parentheses and arguments, and a name that stops naming a routine part
' way through, when a local of that name is made: the call then stops the
' program on that line.
DECLARE show(n: INT)
DECLARE nothing()
DECLARE shadow(n: INT)
DIM i: INT
FOR i = 1 TO 3
  show i
  show(i * 2)
  show (i + 100)
  nothing
  nothing()
NEXT i
shadow 1
END

SUB show
  PRINT "show", n
  RETURN

SUB nothing
  PRINT "nothing"
  RETURN

SUB shadow
  DIM k: INT
  FOR k = 1 TO 2
    IF k = 2 THEN DIM show: INT
    show k
  NEXT k
  RETURN
