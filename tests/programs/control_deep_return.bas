' A call inside RETURN's value nests as deep as any other: the 513th
' active call stops the run instead of exhausting the machine's stack.
DECLARE depth(n: INT)
PRINT depth(1)
END
SUB depth
  IF n >= 100000 THEN RETURN n
  RETURN depth(n + 1) + 0
