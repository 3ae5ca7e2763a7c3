' A line read after polling keys is typed with echo and line editing.
k$ = INKEY$
n$ = ""
INPUT "name? ", n$
PRINT "hi ", n$
PRINT "[", INKEY$(1), "]"
