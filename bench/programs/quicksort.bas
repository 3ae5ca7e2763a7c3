' quicksort: sorts batches of pseudo-random INTs with a recursive quicksort SUB
' (array parameter by reference, bounds as parameters) that hands short
' ranges to an insertion sort SUB, then checks the order.
DECLARE quicksort(list[]: INT, lo: INT, hi: INT)
DECLARE insertion(list[]: INT, lo: INT, hi: INT)
DIM count, batch, size, done, i, seed, checksum, disorder: INT
' The numbers come in batches of at most 3000, each sorted on its own.
count = 120000 ' size 500
batch = 3000
DIM data[batch]: INT
seed = 12345
checksum = 0
disorder = 0
done = 0
WHILE done < count
  size = count - done
  IF size > batch THEN size = batch
  FOR i = 0 TO size - 1
    seed = (seed * 16807) % 2147483647
    data[i] = seed % 100000
  NEXT i
  quicksort data, 0, size - 1
  FOR i = 1 TO size - 1
    IF data[i - 1] > data[i] THEN disorder = disorder + 1
  NEXT i
  checksum = (checksum * 31 + data[0] + data[size / 2] + data[size - 1]) % 1000003
  done = done + size
WEND
PRINT "quicksort ", checksum, disorder
END

SUB quicksort
  DIM pivot, left, right, swap: INT
  IF hi - lo < 12 THEN
    insertion list, lo, hi
    RETURN
  END IF
  pivot = list[(lo + hi) / 2]
  left = lo
  right = hi
  WHILE left <= right
    WHILE list[left] < pivot
      left = left + 1
    WEND
    WHILE list[right] > pivot
      right = right - 1
    WEND
    IF left <= right THEN
      swap = list[left]
      list[left] = list[right]
      list[right] = swap
      left = left + 1
      right = right - 1
    END IF
  WEND
  quicksort list, lo, right
  quicksort list, left, hi
  RETURN

SUB insertion
  DIM i, j, key, moving: INT
  IF hi <= lo THEN RETURN
  FOR i = lo + 1 TO hi
    key = list[i]
    j = i - 1
    moving = 1
    WHILE moving
      IF list[j] > key THEN
        list[j + 1] = list[j]
        j = j - 1
        IF j < lo THEN moving = 0
      ELSE
        moving = 0
      END IF
    WEND
    list[j + 1] = key
  NEXT i
  RETURN
