' A variable cannot be released while the command that writes it runs: the
' call in the value tries to, and stops with error 21 on the ERASE line.
DECLARE k()
DIM a: INT
a = k()
PRINT "survived"
END
SUB k
  ERASE a
  RETURN 5
