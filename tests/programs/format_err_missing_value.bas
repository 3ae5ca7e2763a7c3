' A template that needs more values than it is given stops with 56 after the fields it could fill.
PRINT FORMAT$("##", 1)
PRINT FORMAT$("### ###", 5)
