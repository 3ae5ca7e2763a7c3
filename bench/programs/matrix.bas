' matrix: multiplies DOUBLE matrices held in two-dimensional arrays, three
' nested FOR loops with indexed reads and a running sum, then folds the
' result into the next round's input.
DIM n, rounds, round, i, j, k: INT
DIM sum, trace, norm, total: DOUBLE
n = 40 ' size 6
rounds = 40
DIM a[n, n], b[n, n], c[n, n]: DOUBLE
FOR i = 0 TO n - 1
  FOR j = 0 TO n - 1
    a[i, j] = (i * n + j) % 7 / 7.0 - 0.4
    b[i, j] = (i + 2 * j) % 5 / 5.0 - 0.3
  NEXT j
NEXT i
total = 0
FOR round = 1 TO rounds
  FOR i = 0 TO n - 1
    FOR j = 0 TO n - 1
      sum = 0
      FOR k = 0 TO n - 1
        sum = sum + a[i, k] * b[k, j]
      NEXT k
      c[i, j] = sum
    NEXT j
  NEXT i
  ' Scale the product back into a (so that it neither grows nor fades
  ' over the rounds) and keep its trace.
  trace = 0
  norm = 0
  FOR i = 0 TO n - 1
    trace = trace + c[i, i]
    FOR j = 0 TO n - 1
      norm = norm + ABS(c[i, j])
    NEXT j
  NEXT i
  norm = norm / n
  FOR i = 0 TO n - 1
    FOR j = 0 TO n - 1
      a[i, j] = c[i, j] / norm
    NEXT j
  NEXT i
  total = total + trace
NEXT round
DECIMALS 6
PRINT "matrix ", total, a[0, 0], a[n - 1, n - 1]
