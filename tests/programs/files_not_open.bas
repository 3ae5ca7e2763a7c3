' Reading through a variable that holds no stream stops the program.
DIM f: FILE
DIM n: INT
PRINT "failed open: ", OPEN(f, "missing.txt", "r")
READ f, n
PRINT "never printed"
