' A start position below 1 stops MID$ with 46 (a length below 0 too).
PRINT MID$("ABCDEF", 1, 0), "ok"
PRINT MID$("ABCDEF", 0)
