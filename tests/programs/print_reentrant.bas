' A value that is a call which prints a line of its own leaves the line
' being built intact, on the screen and in a file.
DECLARE f()
DIM g: FILE
DIM line$: STRING
PRINT "total: ", f(), "end"
OPEN g, "total.txt", "w"
WRITE g, "total: ", f()
CLOSE g
OPEN g, "total.txt", "r"
READ g, line$
PRINT "[", line$, "]"
END
SUB f
  PRINT "working"
  RETURN 5
