' Recursion where each depth reads its parameter and globals after the
' calls below it return: one depth makes a local of a global's name, and
' another a local of its own, so the names change while the depths run.
DECLARE walk(depth: INT)
DIM total, shared: INT
total = 100
shared = 5
PRINT walk(0)
PRINT total, shared
END

SUB walk
  DIM x: INT
  IF depth = 3 THEN
    DIM total: INT
    total = 7
  END IF
  IF depth = 5 THEN
    DIM extra: INT
    extra = depth
  END IF
  IF depth >= 7 THEN RETURN total + shared
  x = walk(depth + 1) + walk(depth + 2)
  PRINT depth, x, total, shared
  RETURN x + depth + total
