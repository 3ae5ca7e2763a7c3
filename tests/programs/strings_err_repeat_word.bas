' STRING$ takes its character from a text, CHAR, INT, FLOAT or DOUBLE: a WORD stops it with 14.
DIM w: WORD
w = 65
PRINT STRING$(2, 65)
PRINT STRING$(2, w)
