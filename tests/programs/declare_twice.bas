DIM n: INT
DIM total, n: FLOAT
