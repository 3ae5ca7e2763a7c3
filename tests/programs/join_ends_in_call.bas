' A join whose last piece is a call: the call's text waits where the call
' left it while the names before it are read, then moves into its place.
DIM s, u, t: STRING
DIM k: INT
s = "start"
u = s + s + LEFT$(s, 2)
PRINT u
u = "<" + CHR$(33)
PRINT u
' SYSTEM_STRING0 read after the call has written there.
u = SYSTEM_STRING0 + CHR$(35)
PRINT u
' An element of a string before the call.
u = s[1] + s + MID$(s, 2, 3)
PRINT u
' Cut where SYSTEM_STRING0 ends: the call's text whole, in part, not at
' all.
DIM big[70000]: ISTRING
big = SPACE$(65528)
u = big + "abc" + LEFT$("0123456789", 10)
PRINT LEN(SYSTEM_STRING0), RIGHT$(SYSTEM_STRING0, 5)
u = big + "abcdef" + LEFT$("0123456789", 10)
PRINT LEN(SYSTEM_STRING0), RIGHT$(SYSTEM_STRING0, 4)
u = big + "abcdefgh" + LEFT$("0123456789", 10)
PRINT LEN(SYSTEM_STRING0), RIGHT$(SYSTEM_STRING0, 4)
' An empty text from the call, and one from an empty variable.
u = s + LEFT$(s, 0)
PRINT "[" + u + "]"
t = ""
u = t + t + LEFT$(s, 3)
PRINT "[" + u + "]"
' A name no variable has: its lookup stops the line.
u = s + nosuch + CHR$(33)
PRINT u
