' A STRING parameter lent SYSTEM_STRING0 reads whatever the last call left
' there; text functions read it as they read the scratch text itself.
DECLARE show(p: STRING)
DIM s: STRING
s = LEFT$("abcdef", 6)
show(SYSTEM_STRING0)
END

SUB show
  PRINT MID$(p, 2, 3) + "|" + LEFT$("zz", 1) + "|" + MID$(p, 1, 2) + "|" + p
  PRINT INSTR(p, "z"), LEN(p), ASC(p)
  RETURN
