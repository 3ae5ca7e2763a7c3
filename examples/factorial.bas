' A recursive function: each call gets its own n.
DECLARE fact(n: INT)
FOR i = 1 TO 10
  PRINT i, "! = ", fact(i)
NEXT i
END

SUB fact
  IF n <= 1 THEN RETURN 1
  RETURN n * fact(n - 1)
