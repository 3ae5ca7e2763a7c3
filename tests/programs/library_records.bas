' User types reach a library as structures laid out by their packing; what
' the function writes into the members comes back.
DECLARE "liblinerun_testlib.so", lt_hex(rec: USER_0, n: INT, out: STRING)
DECLARE "liblinerun_testlib.so", lt_bump_packed(rec: USER_0)
DECLARE "liblinerun_testlib.so", lt_bump_natural(rec: USER_0)
DECLARE "liblinerun_testlib.so", lt_bump_packed_mixed(rec: USER_0)
DECLARE "liblinerun_testlib.so", lt_fill_mixed(rec: USER_0)
DECLARE "liblinerun_testlib.so", lt_peek(p: POINTER), INT
TYPE TIGHT, 1
  DIM c: CHAR
  DIM i: INT
END TYPE
TYPE LOOSE
  DIM c: CHAR
  DIM i: INT
END TYPE
TYPE TIGHTMIX, 1
  DIM c: CHAR
  DIM w: WORD
  DIM big: INT64
  DIM i: INT
END TYPE
TYPE MIXED
  DIM c: CHAR
  DIM w: WORD
  DIM i: INT
  DIM big: INT64
  DIM name: STRING
  DIM p: POINTER
END TYPE
DIM hex: STRING
DIM t: TIGHT
DIM l: LOOSE
t.c = "A"
t.i = 0x01020304
lt_hex(t, 5, hex)
PRINT hex
l.c = "A"
l.i = 0x01020304
lt_hex(l, 8, hex)
PRINT hex
lt_bump_packed(t)
lt_bump_natural(l)
PRINT t.c
PRINT t.i, l.i
PRINT l.c
DIM tm: TIGHTMIX
tm.c = "a"
tm.w = 0x1234
tm.big = 21575960585
tm.i = 0x0A0B0C0D
lt_hex(tm, 15, hex)
PRINT hex
lt_bump_packed_mixed(tm)
PRINT tm.c
PRINT tm.w
PRINT tm.big, tm.i
DIM m: MIXED
DIM x: INT
x = 41
m.c = "c"
m.w = 65535
m.i = 7
m.big = 5000000000
m.name = "before"
m.p = x
lt_fill_mixed(m)
PRINT m.c
PRINT m.w
PRINT m.i, m.big, x
PRINT m.name
PRINT lt_peek(m.p)
