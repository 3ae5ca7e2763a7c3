' Decimals, constants, the zero function and automatic declaration.
DECIMALS 4
PRINT 3.14159265
DECIMALS 2
CONST width = 80, ratio = 1.5
PRINT width, ratio
PRINT ZERO + 7
AUTODIM "off"
DIM kept: INT
kept = 3
PRINT kept
fresh = 1
