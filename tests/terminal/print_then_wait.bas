' Prints a line, leaves a file to say so, then works until it is stopped:
' the line must be visible during the work and survive the stop.
PRINT "step 1"
DIM f: FILE
OPEN f, "printed", "w"
CLOSE f
n = 0
DO
  n = n + 1
LOOP UNTIL n < 0
