' A call's parameters start as fresh copies on every call, whatever the
' call before did with them: the ones no argument reaches read zero again,
' a counter loop over a parameter starts over, a parameter erased or
' pointed at is given back, and each level of a recursion has its own.
DECLARE bump(a: INT, b: DOUBLE, c: INT64, w: WORD, f: FLOAT)
DECLARE count_to(n: INT)
DECLARE nest(n: INT)
DECLARE drop(n: INT, m: INT)
DECLARE aim(n: INT)
DIM p: POINTER
DIM i, total: INT
FOR i = 1 TO 3
  PRINT bump(i), bump(i, 0.25)
NEXT i
FOR i = 1 TO 2
  count_to(i)
NEXT i
PRINT nest(4)
FOR i = 1 TO 3
  PRINT drop(i, i + 1)
NEXT i
FOR i = 1 TO 2
  total = aim(i)
  PRINT total
NEXT i
' The last target went with its call.
#p = 1
END

SUB bump
  a = a * 2
  b = b + 0.5
  c = c + 7
  w = w + 3
  f = f + 1.5
  RETURN a + b + c + w + f

SUB count_to
  DIM seen: INT
  FOR n = n TO 3
    seen = seen + 1
  NEXT n
  PRINT "counted", seen, n
  RETURN

SUB nest
  DIM here: INT
  here = n * 100
  IF n = 0 THEN RETURN 0
  RETURN here + nest(n - 1) + n

SUB drop
  DIM kept: INT
  kept = n + m
  ERASE n
  RETURN kept

SUB aim
  p = n
  #p = n + 40
  RETURN n
