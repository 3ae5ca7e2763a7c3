' A negative count stops LEFT$ and RIGHT$ with 46.
PRINT RIGHT$("ABC", 0), "ok"
PRINT LEFT$("ABC", -1)
