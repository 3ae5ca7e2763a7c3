' Elements chosen by a variable in a loop, read and written, until the
' index passes the end: the run stops on that line.
DIM a[3]: INT
DIM k, total: INT
FOR k = 0 TO 5
  a[k] = k * 10
  total = total + a[k]
  PRINT k, total
NEXT k
