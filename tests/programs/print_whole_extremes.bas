' Whole numbers of every integer type at their extremes, and whole doubles,
' as PRINT shows them.
DIM i: INT
DIM u: UINT
DIM w: WORD
DIM b: INT64
DIM ub: UINT64
DIM d: DOUBLE
i = -2147483647 - 1
u = 4294967295
w = 65535
b = -9223372036854775807 - 1
ub = -1
PRINT i, u, w, b, ub
i = 0
u = 0
w = 0
b = 0
ub = 0
PRINT i, u, w, b, ub
d = -0.0
PRINT d, -d, 1e15, -123456789012, 9.2e18, -9.2e18, 1e19
