' A counted loop with arithmetic, a condition and a call: the run loop,
' decoder, evaluator and call machinery per line.
DECLARE twice(n: INT)
total = 0
FOR i = 1 TO 200000
  total = total + twice(i) % 7
  IF total > 1000000 THEN total = 0
NEXT i
PRINT total
END
SUB twice
  RETURN n * 2
