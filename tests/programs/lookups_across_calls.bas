' A caller's names stay found across calls that make and release nothing,
' and are found again after a call that released one: a global the
' caller reads after the call, and a local made after a caller's read of
' the global of that name. A call's own names are found again when the
' call before made a local: the next call reads the global again.
DECLARE keep(n: INT)
DECLARE release_at(n: INT)
DECLARE outer(n: INT)
DECLARE peek(n: INT)
DIM g, h, r, i: INT
g = 5
h = 7
FOR i = 1 TO 3
  r = outer(i)
  PRINT r
NEXT i
FOR i = 1 TO 3
  PRINT peek(i)
NEXT i
FOR i = 1 TO 3
  r = release_at(i) + g
  PRINT r
NEXT i
END

SUB keep
  RETURN n * 10

SUB release_at
  IF n = 3 THEN ERASE g
  RETURN n

SUB outer
  DIM mine: INT
  mine = keep(n) + h
  IF n = 2 THEN DIM h: INT
  RETURN mine + keep(n) + h

SUB peek
  IF n = 2 THEN DIM h: INT
  RETURN h * 10 + n
