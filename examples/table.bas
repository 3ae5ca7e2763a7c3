' Nested loops print a multiplication table.
FOR row = 1 TO 9
  FOR column = 1 TO 9
    product = row * column
    IF product < 10 THEN PRINT " ",
    PRINT product,
  NEXT column
  PRINT
NEXT row
