' One instance of each mistake `linerun check` finds (tests/check/mistakes.expected).
DECLARE greet(who: STRING)
DIM grid[3]: INT
DIM p: POINTER
DIM q AS INT
a$ = "x"
n = 1
half = n / 2
grid[half] = 1
type = 5
len = 3
IF n = 1 AND n < 2 THEN PRINT "and"
IF n = 1 OR n = 2 THEN PRINT "or"
PRINT n XOR 3, n MOD 2, n \ 2
IF NOT n THEN PRINT "not"
n += 1
IF n != 2 THEN PRINT "ne"
PRINT "a"; "b"
n = 2: n = 3
IF a$ = "x" & a$ <> "y" THEN PRINT "both"
greet "k=v"
p = #p.next
SELECT CASE n
END SELECT
SELECT n
CASE 1 TO 3
CASE 1, 2
END SELECT
END SELECT
FOR i = 1 TO 3
NEXT
WHILE n < 3
  n = n + 1
WEND
WEND
DO WHILE n < 3
LOOP WHILE n < 3
DO
  n = n - 1
LOOP UNTIL n < 0
LOOP UNTIL n < 0
IF n > 5 THEN
  PRINT "big"
ELSE IF n > 9 THEN
END IF
END IF
GOTO finish
10 GOTO 10
GOSUB nowhere
CALL nobody, 1
greeet "Ann"
top:
top:
loop:
grid:
SYSTEM_INT0:
TYPE PAIR
  DIM x, y: INT
END TYPE
END TYPE
FOR k = 1 TO 2
WHILE n < 9
IF n > 7 THEN
SUB greet
  PRINT who
SUB shout
  PRINT "!"
