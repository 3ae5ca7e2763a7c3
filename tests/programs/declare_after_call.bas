' A routine called from the same line before and after its DECLARE runs:
' first without parameters (so its n is the global), then with one.
n = 1
FOR i = 1 TO 2
  IF i = 2 THEN DECLARE greet(n: INT)
  greet i * 7
NEXT i
PRINT "global", n
END
SUB greet
  PRINT "greet", n
  RETURN
