' A mode that starts with no known letter stops the program.
DIM f: FILE
PRINT "before"
OPEN f, "x.txt", "x"
PRINT "never printed"
