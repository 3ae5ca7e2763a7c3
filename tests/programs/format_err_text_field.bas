' An & field whose value is not a text stops with 14.
PRINT FORMAT$("&", "x")
PRINT FORMAT$("& ##", 5, 6)
