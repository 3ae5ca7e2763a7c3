' Default number texts and templates. Brackets show the field widths.
PRINT "[", STR$(5), "|", STR$(-3), "|", STR$(2.5), "|", STR$(0), "|", STR$(16777217), "|", STR$(5000000000), "]"
DIM i: INT
i = 16777217
DIM inf: DOUBLE
inf = EXP(1000)
DIM ninf: DOUBLE
ninf = LOG(0)
DIM nan: DOUBLE
nan = SQR(-1)
PRINT "[", STR$(i), "|", STR$(inf), "|", STR$(ninf), "|", STR$(nan), "]"
DECIMALS 10
PRINT "[", STR$(0.1), "]"
DECIMALS 2
PRINT "[", FORMAT$("#####", 42), "|", FORMAT$("-#####", 42), "|", FORMAT$("0#####", 42), "|", FORMAT$("##", 3.7), "|", FORMAT$("##", 12345), "]"
PRINT "[", FORMAT$("###.##", 3.14159), "|", FORMAT$("0###.##", 3.14159), "|", FORMAT$("-###.##", 3.14159), "|", FORMAT$(".##", 0.5), "|", FORMAT$("0###.##", -3.14159), "]"
PRINT "[", FORMAT$("#,###,###", 1234567), "|", FORMAT$("#,###,###", 1234), "|", FORMAT$("#########,", -1234567), "|", FORMAT$("-#####,", 1234), "|", FORMAT$("#######.##,", 1234567.891), "]"
PRINT "[", FORMAT$("Total: ### &", 12, "EUR"), "|", FORMAT$("No. ###", 5), "|", FORMAT$("Room 101: ##", 7), "]"
PRINT "[", FORMAT$("&=## &", "a", 1, "b"), "|", FORMAT$("#", 1, 2, 3), "|", FORMAT$("&&", "x", "y"), "]"
DIM big: INT64
big = -5000000000
DIM ubig: UINT64
ubig = -1
DIM u: UINT
u = 0xFFFFFFFF
PRINT "[", FORMAT$("############", big), "|", FORMAT$("#", ubig), "|", FORMAT$("0###", u), "]"
' Templates and fields never produce more than 65535 characters.
DIM t[70000]: ISTRING
DIM r[70000]: ISTRING
t = STRING$(65535, "#")
t[0] = ","
r = FORMAT$(t, 1234567)
PRINT LEN(t), LEN(r), RIGHT$(r, 3)
t[1] = "."
r = FORMAT$(t, 1)
PRINT LEN(r), LEFT$(r, 3)
