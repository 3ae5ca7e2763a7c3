' Each active call holds a frame: the 513th nested call stops the run.
DECLARE deep(n: INT)
deep 1
END
SUB deep
  IF n > 511 THEN PRINT n
  deep n + 1
  RETURN
