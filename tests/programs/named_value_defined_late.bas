' A named value read by the same line before it is defined (skipped), once
' it is defined, and once it is defined again; then one never defined.
FOR i = 1 TO 4
  IF i = 2 THEN DEFNAME "late", 5
  IF i = 4 THEN DEFNAME "LATE", 9
  IF i > 1 THEN PRINT i, @late
NEXT i
PRINT @never
