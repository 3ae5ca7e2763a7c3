' Counted loops keep their state in the variable and always run once.
FOR i = 1 TO 3
  PRINT i,
NEXT i
PRINT "left", i
FOR j = 10 TO 1 STEP -3
  PRINT j,
NEXT j
PRINT "left", j
FOR k = 5 TO 1
  PRINT "once",
NEXT k
PRINT "left", k
' A head-tested loop may not run at all; 0.5 counts as true there.
WHILE 0
  PRINT "never"
WEND
n = 0
WHILE n < 0.5
  n = n + 1
  PRINT "while", n
WEND
' An end-tested loop runs at least once; its condition is truncated, so
' 0.5 repeats.
c = 0
DO
  c = c + 1
LOOP UNTIL c / 2
PRINT "repeat ran", c
DO
  PRINT "body once"
LOOP
' Loops nest.
FOR a = 1 TO 2
  b = 0
  DO
    b = b + 1
    WHILE b < 2
      b = b + 1
    WEND
  LOOP UNTIL b >= 3
  PRINT a, b
NEXT a
