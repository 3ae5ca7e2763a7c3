' PLAYSOUND of a file far too large to hold (100 GB, sparse, made with a
' numbered record far out) plays nothing and the program goes on. The
' file statuses are 0: success.
TYPE ITEM
  DIM id: INT
  DIM label: STRING
END TYPE
DIM b: BFILE
DIM it: ITEM
it.id = 1
PRINT "open: ", OPEN(b, "huge.wav", "w")
PRINT "record far out: ", PUT(b, 400000000, it)
CLOSE b
PLAYSOUND "huge.wav", 0
PRINT "survived"
PRINT "removed: ", KILL("huge.wav")
END
