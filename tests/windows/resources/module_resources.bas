' GETRESOURCE on Windows: resources of the executable itself, found by a
' text (in any case) or a number, when the bundle has none of that type and
' name; the bundle's own resource comes first.
DIM s: STRING
DIM found: INT
found = GETRESOURCE("greeting", "note", s)
PRINT "text:", found, s
s = ""
found = GETRESOURCE(77, 10, s)
PRINT "number:", found, s
s = ""
found = GETRESOURCE("SHARED", "NOTE", s)
PRINT "both:", found, s
s = "unchanged"
found = GETRESOURCE("ABSENT", "NOTE", s)
PRINT "missing:", found, s
