' How the mode letter and the kind of variable decide an open.
DIM f: FILE
DIM b: BFILE
DIM s: STRING
PRINT "binary append, missing file: ", OPEN(b, "log.bin", "append")
PRINT "text append, missing file: ", OPEN(f, "log.txt", "a"), @FILESTATUS
WRITE f, "appended"
CLOSE f
PRINT "binary append, existing file: ", OPEN(b, "log.txt", "A")
READ b, s
CLOSE b
PRINT "read from its start: ", s
PRINT "reading a missing file: ", OPEN(f, "nowhere.txt", "r"), @FS_READ_FAILED
PRINT "writing into a missing directory: ", OPEN(f, "no/such/dir.txt", "W")
PRINT "truncating: ", OPEN(f, "log.txt", "w")
CLOSE f
s = "kept"
PRINT "the word Read reads: ", OPEN(f, "log.txt", "Read"), READ(f, s), "[", s, "]"
CLOSE f
CLOSE f
PRINT "closing twice is harmless"
