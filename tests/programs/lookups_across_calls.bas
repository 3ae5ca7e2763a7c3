' A caller's names stay found across calls that make and release nothing,
' and are found again after a call that released one: a global the
' caller reads after the call, and a local made after a caller's read of
' the global of that name.
DECLARE keep(n: INT)
DECLARE release_at(n: INT)
DECLARE outer(n: INT)
DIM g, h, r, i: INT
g = 5
h = 7
FOR i = 1 TO 3
  r = outer(i)
  PRINT r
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
