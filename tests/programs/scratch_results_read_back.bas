' Expressions that read the scratch results their own calls write: names
' are read after the calls of their group, so each reads the last write.
DIM s0: STRING
DIM n: INT
s0 = "a"
PRINT s0 + SYSTEM_STRING0
PRINT s0 + SYSTEM_STRING0 + LEFT$("xyz", 2) + SYSTEM_STRING0
n = ASC("A") + SYSTEM_INT0
PRINT n, SYSTEM_INT0 + LEN("four")
