' The numeric functions take exactly one argument; any other count stops with 1.
PRINT SQR(4)
PRINT SQR(4, 9)
