' Run twice in one console: the second run must start in the console's own
' colours, given back when the first ended.
PRINT "before"
COLOR 14, 1
PRINT "coloured"
