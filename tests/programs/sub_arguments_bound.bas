' Whole numbers worked out in an expression and variables named in it
' (INT, DOUBLE and FLOAT among them), passed to a SUB: bound to every
' numeric type, past the last parameter, short of it, and beside values
' that are not whole, from inside another call's arguments; given to a
' text parameter, a number stops the program.
DECLARE mix(i: INT, w: WORD, u: UINT, f: FLOAT, d: DOUBLE, big: INT64, ubig: UINT64)
DECLARE one(a: INT)
DECLARE twice(a: DOUBLE)
DECLARE text_of(s: STRING)
DIM k: INT
DIM arr[3]: INT
DIM t: STRING
DIM half: DOUBLE
DIM quarter: FLOAT
k = 3
arr[2] = 40
t = "x"
half = 2.5
quarter = 0.25
PRINT mix(k - 4, 70000, -1, 7, k * 2, -5, 2147483647)
PRINT mix(1)
PRINT one(k, k + 1, 99)
PRINT one(2147483647 + 1)
PRINT one(one(k) + one(k + 1))
PRINT twice(k / 2), twice(k * 2)
PRINT one(k), one(arr[2]), one(arr[k - 1]), twice(k)
PRINT mix(k, k, k, k, k, k, k), text_of(t)
PRINT twice(half), one(half), twice(quarter), mix(half, half, half, half, half, half, half)
PRINT text_of(k + 1)
END

SUB mix
  PRINT i, w, u, f, d, big, ubig
  RETURN i + w

SUB one
  RETURN a * 10

SUB twice
  RETURN a * 2

SUB text_of
  RETURN "[" + s + "]"
