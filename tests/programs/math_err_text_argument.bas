' A numeric function given a text stops with 19, the code of argument reading.
PRINT ABS(-1)
PRINT ABS("x")
