' Leaving an end-tested loop by a jump leaves its frame behind: 512 of
' them fill the control stack and the next loop head stops the run.
FOR i = 1 TO 600
  IF i > 511 THEN PRINT i
  DO
    GOTO out
  LOOP
  out:
NEXT i
