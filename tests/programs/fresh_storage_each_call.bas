' Every call's locals start at zero, whatever the call before left in
' variables of the same sizes: one, two, four and eight bytes and a string.
DECLARE fill(tag: INT)
fill(1)
fill(2)
fill(3)
END

SUB fill
  DIM c: CHAR
  DIM w: WORD
  DIM i: INT
  DIM d: DOUBLE
  DIM big: INT64
  DIM s: STRING
  PRINT tag, c + 0, w, i, d + 0, big, "[" + s + "]"
  c = 65
  w = 500
  i = -7
  d = 2.5
  big = 12345678901
  s = "left behind"
  RETURN
