' LET and FOR with targets and bounds that hold a two-index element: the
' comma inside the brackets is not where the line is cut.
DIM grid[3,3]: INT
LET grid[1,2] = 5
PRINT grid[1,2]
DIM m[2,2]: INT
LET m[0,0] = 2, -3, -2, 1
PRINT m[0,0], m[1,0], m[0,1], m[1,1]
DIM b[2,2]: INT
LET b[0,0] = 1, 3, 0, 0
total = 0
FOR i = b[0,0] TO b[1,0]
  total = total + i
NEXT i
PRINT total
DIM c[2,2]: INT
FOR c[1,1] = 1 TO 3
  PRINT c[1,1]
NEXT c[1,1]
