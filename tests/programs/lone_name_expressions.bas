' A condition or a value that is one name alone: a variable of each type,
' negated, an element, a text, a character, a routine run by its name,
' a name that changes type, and a name that is not there.
DECLARE ticks()
DIM i: INT
DIM w: WORD
DIM u: UINT
DIM f: FLOAT
DIM d: DOUBLE
DIM big: INT64
DIM c: CHAR
DIM s: STRING
DIM flags[4]: INT
DIM count: INT
i = -2
w = 0
u = 7
f = 0.25
d = 0
big = 5000000000
c = "A"
s = "text"
flags[2] = 1
IF i THEN PRINT "i"
IF w THEN PRINT "w" ELSE PRINT "not w"
IF u THEN PRINT "u"
IF f THEN PRINT "f"
IF d THEN PRINT "d" ELSE PRINT "not d"
IF big THEN PRINT "big"
IF -i THEN PRINT "-i"
FOR k = 0 TO 3
  IF flags[k] THEN PRINT "flag", k
NEXT k
i = 5
WHILE i
  i = i - 1
  PRINT "i now", i
WEND
count = 0
WHILE ticks
  count = count + 1
  IF count > 3 THEN GOTO done
WEND
done:
PRINT "count", count
IF c THEN PRINT "c" ELSE PRINT "not c"
IF s THEN PRINT "s" ELSE PRINT "not s"
SELECT s
  CASE "text"
    PRINT "selected text"
  CASE ELSE
    PRINT "selected other"
END SELECT
SELECT c
  CASE 65
    PRINT "selected 65"
  CASE ELSE
    PRINT "selected other"
END SELECT
SELECT -f
  CASE -0.25
    PRINT "selected -0.25"
END SELECT
FOR k = 1 TO 2
  IF d THEN PRINT "d", k ELSE PRINT "not d", k
  ERASE d
  DIM d: STRING
  d = "now text"
NEXT k
IF flags[9] THEN PRINT "not shown"
END

SUB ticks
  PRINT "tick"
  RETURN 1
