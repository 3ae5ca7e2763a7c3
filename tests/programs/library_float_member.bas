' A user type with a FLOAT member cannot be laid out for a library.
DECLARE "liblinerun_testlib.so", lt_bump_natural(rec: USER_0)
TYPE SAMPLE
  DIM c: CHAR
  DIM level: FLOAT
END TYPE
DIM r: SAMPLE
PRINT "before"
lt_bump_natural(r)
PRINT "not reached"
