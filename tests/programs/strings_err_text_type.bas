' A text function given a number stops with 14.
PRINT UCASE$("a")
PRINT UCASE$(5)
