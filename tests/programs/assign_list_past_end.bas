DIM l[3]: INT
LET l[1], 7, 8, 9
