' LEN of a file variable that holds no open file stops with 52.
DIM f: FILE
PRINT "before"
PRINT LEN(f)
