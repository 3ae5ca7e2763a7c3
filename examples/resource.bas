' Carries a text file inside the program. Build it with:
'   build/linerun build examples/resource.bas -o greet --resource 10:GREETING=examples/greeting.txt
' (or run it with: build/linerun run examples/resource.bas --resource 10:GREETING=examples/greeting.txt)
DIM text: STRING
IF GETRESOURCE("GREETING", 10, text) THEN
  PRINT text,
ELSE
  PRINT "no GREETING resource: build with --resource 10:GREETING=examples/greeting.txt"
END IF
