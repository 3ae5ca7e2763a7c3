' Single-line IFs inside a SUB given an array by reference: the array stays
' lent to the call after each IF's statement runs, so erasing it stops.
DECLARE change(values[]: INT, n: INT)
DIM data[3]: INT
data[1] = 5
PRINT change(data, 2)
END

SUB change
  IF n > 1 THEN values[1] = values[1] + n ELSE values[1] = 0
  IF n < 1 THEN n = 0
  PRINT values[1]
  ERASE data
  RETURN 1
