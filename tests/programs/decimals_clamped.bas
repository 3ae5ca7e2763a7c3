' DECIMALS is kept within what a double can show: a huge count prints the
' exact value with 1074 decimals at most (in no time), a negative one none.
DECIMALS 2147483647
PRINT 1.5
DECIMALS -3
PRINT 1.75, STR$(2.75)
DECIMAL_PREC = 2000000000
PRINT 0.25
DECIMALS 3
PRINT 1.5
