' Parts of texts, joining, searching, trimming, case and overwriting.
' Brackets show where each result begins and ends.
PRINT "[", MID$("ABCDEF", 2, 3), "|", MID$("ABCDEF", 2), "|", MID$("ABCDEF", 7), "|", MID$("ABCDEF", 9, 2), "]"
PRINT "[", MID$("ABCDEF", 2, 0), "|", MID$("ABCDEF", 5, 99), "|", MID$("ABCDEF", 1, 1), "]"
PRINT "[", LEFT$("ABC", 5), "|", LEFT$("ABC", 2), "|", LEFT$("ABC", 0), "]"
PRINT "[", RIGHT$("ABC", 5), "|", RIGHT$("ABC", 2), "|", RIGHT$("ABC", 0), "]"
s$ = "HELLO"
PRINT "[", MID$(s$, 2, 2), "|", LEFT$(s$, 1), "|", RIGHT$(s$, 1), "]"
PRINT "[", JOIN$("a", "bc", "", "d"), "|", JOIN$(s$), "|", JOIN$(s$, "-", LEFT$(s$, 2)), "]"
PRINT INSTR("ABCABC", "BC"), INSTR(3, "ABCABC", "BC"), INSTR(7, "ABCABC", "BC"), INSTR(4, "ABCABC", "")
PRINT INSTR(0, "ABCABC", "C"), INSTR(-5, "ABCABC", "A"), INSTR("", ""), INSTR("ABC", "b"), INSTR("ABC", "ABCD")
PRINT "[", LTRIM$(" " + CHR$(9) + " x "), "|", RTRIM$(" x" + CHR$(9) + CHR$(13)), "|", RTRIM$(" " + CHR$(10) + CHR$(11) + CHR$(12)), "]"
PRINT LEN(LTRIM$(CHR$(10) + " x")), LEN(RTRIM$("x" + CHR$(9) + CHR$(13) + " ")), LEN(LTRIM$("   ")), LEN(RTRIM$(""))
PRINT "[", UCASE$("abc-XYZ 09_é"), "|", LCASE$("ABC-xyz 09_À"), "]"
OVERWRITE s$, 2, 10, "XYZW"
PRINT s$
OVERWRITE s$, 1, 2, "ab"
PRINT s$
OVERWRITE s$, 6, 1, "Q"
OVERWRITE s$, 0, 1, "Q"
OVERWRITE s$, 1, 0, "Q"
OVERWRITE s$, 5, 3, ""
PRINT s$
' The target's element is fixed before the replacement, another element of the same array, is read.
DIM names[3]: STRING
names[0] = "aaaa"
names[1] = "bb"
OVERWRITE names[0], 1, 4, names[1]
PRINT names[0], "|", names[1]
