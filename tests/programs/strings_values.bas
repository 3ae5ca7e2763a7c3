' Characters and codes, repeated characters, numbers from and to text,
' lengths and sizes, named values.
PRINT ASC("A"), ASC(""), ASC(CHR$(200)), "[", CHR$(65), CHR$(321), CHR$(0), CHR$(256), "]"
PRINT "[", STRING$(3, "xyz"), "|", STRING$(3, 66), "|", STRING$(2, 2.9 + 63), "|", STRING$(0, "x"), "|", STRING$(-2, "x"), "|", STRING$(4, ""), "]"
PRINT "[", SPACE$(3), "|", SPACE$(0), "|", SPACE$(-1), "]"
DIM c: CHAR
c = "q"
PRINT STRING$(2, c)
PRINT VAL("  -12.5e1xyz"), VAL(".5"), VAL("+3"), VAL("1e"), VAL("7e+2"), VAL("abc"), VAL("0x10"), VAL("inf"), VAL(""), VAL("1.2.3")
PRINT HEX$(255), " ", HEX$(-1), " ", HEX$(3.9), " ", HEX$(0), " ", HEX$(5000000000), " ", HEX$(-2.5)
DIM big: INT64
big = -4294967296
DIM u: UINT
u = 0xFFFFFFFF
PRINT HEX$(big), " ", HEX$(u)
' Lengths: the text of a string, the recorded size of a memory block, the
' record layout of an instance, the whole storage of anything else.
TYPE POINT
  DIM x, y: INT
END TYPE
TYPE SEGMENT
  DIM title[8]: ISTRING
  DIM a, b: POINT
END TYPE
DIM p: POINT
DIM pts[5]: POINT
DIM seg: SEGMENT
DIM nums[10]: INT
DIM d: DOUBLE
DIM w: WORD
DIM m: MEMORY
s$ = "ABC"
PRINT LEN("ABC"), LEN(""), LEN(s$), LEN(nums), LEN(nums[3]), LEN(d), LEN(w), LEN(c), LEN(big), LEN(m)
PRINT LEN(p), LEN(pts), LEN(pts[2]), LEN(seg), LEN(seg.title), LEN(seg.a), LEN(p.x)
' Results longer than a plain string: STRING$ stops at 65535 characters.
DIM long[70000]: ISTRING
long = STRING$(100000, "x")
PRINT LEN(long), RIGHT$(long, 2)
' A sized string whose last position holds a character has no terminator:
' nothing reads past its storage.
DIM full[3]: ISTRING
full = "abc"
full[3] = "d"
PRINT LEN(full), MID$(full, 2), INSTR(full, "d"), UCASE$(full)
DEFNAME "max", -1
DEFNAME "Step", 5
PRINT @MAX, @max, @STEP
DEFNAME "STEP", 7
PRINT @Step
