t$ = "a"
m = t$
