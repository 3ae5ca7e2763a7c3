DIM a[3]: INT
DIM u: UINT
u = 1
a[u] = 1
