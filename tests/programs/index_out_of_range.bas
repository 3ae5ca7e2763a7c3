DIM a[3]: INT
a[2] = 1
a[3] = 1
