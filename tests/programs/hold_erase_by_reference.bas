' A variable lent to a call by reference stays while the call runs; ERASE
' of it stops with error 21, and after the call it can go.
DECLARE k(s: STRING)
DECLARE fill(list[]: INT)
DIM a$: STRING
DIM arr[3]: INT
fill arr
PRINT arr[2]
ERASE arr
PRINT "released after the call"
k a$
END
SUB fill
  list[2] = 9
  RETURN
SUB k
  ERASE a$
  s = "x"
  RETURN
