' A wrong number of arguments stops a text function with 56.
PRINT INSTR(1, "A", "A"), "ok"
PRINT INSTR(1, "A", "A", "B")
