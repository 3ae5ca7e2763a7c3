' System services from a detached run with a bundled resource.
DIM r: INT
r = SHELLOPEN("no such file")
PRINT "missing:", r
DIM q: STRING
q = CHR$(34)
r = SHELLOPEN("child.sh", "plain 'two words' " + q + "a;b" + q + " c|d $HOME * back\\slash")
PRINT "started:", r
r = MSGBOX(0, "the text", "the caption")
PRINT "box:", r
r = MSGBOX(0, "three buttons", "caption", 0x203)
PRINT "third default:", r
DIM s: STRING
r = GETRESOURCE("data", 10, s)
PRINT "string:", r, LEN(s)
DIM m: MEMORY
r = GETRESOURCE("DATA", 10, m)
DIM last: INT
MEMREAD m, 1, last, 996
PRINT "memory:", r, last
s = "kept"
r = GETRESOURCE("other", 10, s)
PRINT "missing resource:", r, s
PRINT "date:", LEN(DATE$), MID$(DATE$, 3, 1), MID$(DATE$, 6, 1)
PRINT "time:", LEN(TIME$), MID$(TIME$, 3, 1), MID$(TIME$, 6, 1)
