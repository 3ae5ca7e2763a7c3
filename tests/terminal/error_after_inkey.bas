' An error report after polling keys and setting colours.
k$ = INKEY$
COLOR 14
PRINT "before"
PRINT missing_name
