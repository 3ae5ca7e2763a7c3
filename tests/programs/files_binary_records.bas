' Binary files: variable images and numbered records.
TYPE ITEM
  DIM id: INT
  DIM label: STRING
END TYPE
DIM b: BFILE
DIM a[10]: INT
LET a[0], 1, 2, 3, 4, 5, 6, 7, 8, 9, 10
PRINT "open: ", OPEN(b, "data.bin", "w"), "at ", SEEK(b)
WRITE b, a
PRINT "an array of 10 INT moves ", SEEK(b), "bytes"
DIM x: DOUBLE
x = 1.5
WRITE b, x
PRINT "a DOUBLE after it ends at ", SEEK(b)
DIM it: ITEM
it.id = 77
it.label = "third"
PRINT "record 3 of 259 bytes: ", PUT(b, 3, it), "ends at ", SEEK(b)
DIM back: ITEM
back.label = "old"
PRINT "read back: ", GET(b, 3, back), back.id, back.label
SEEK b, 0
DIM c[10]: INT
READ b, c
PRINT "the array again: ", c[0], c[4], c[9]
PRINT "from element 8 on: ", READ(b, c[8]), c[8], c[9], "at ", SEEK(b)
PRINT "a record past the end: ", GET(b, 9, back), back.id, back.label
SEEK b, 770
DIM w[5]: WORD
PRINT "a short read still counts: ", READ(b, w), "at end: ", EOF(b)
PRINT "nothing left: ", READ(b, w)
SEEK b, 0
PRINT "positioning clears the end: ", EOF(b)
CLOSE b
