' An error inside a SUB called from a loop, two calls deep.
DECLARE outer(n: INT)
DECLARE inner(n: INT)
FOR i = 1 TO 3
  outer i
NEXT i
END
SUB outer
  inner n
  RETURN
SUB inner
  IF n = 2 THEN total = missingThing + 1
  PRINT "inner ", n
  RETURN
