' tree: a binary search tree kept in arrays; recursive SUBs with several
' parameters insert keys and walk the tree, summing keys weighted by depth.
DECLARE insert(node: INT, key: INT, depth: INT)
DECLARE walk(node: INT, depth: INT, low: INT, high: INT)
DIM count, capacity, size, done, used, i, seed, deepest, checksum, visited: INT
' The keys fill one tree of at most 4000 nodes after another.
count = 36000 ' size 500
capacity = 4000
DIM keys[capacity], left[capacity], right[capacity]: INT
seed = 99
checksum = 0
done = 0
WHILE done < count
  size = count - done
  IF size > capacity THEN size = capacity
  used = 1
  seed = (seed * 16807) % 2147483647
  keys[0] = seed % 1000000
  left[0] = -1
  right[0] = -1
  deepest = 0
  FOR i = 2 TO size
    seed = (seed * 16807) % 2147483647
    insert 0, seed % 1000000, 1
  NEXT i
  visited = 0
  checksum = (checksum + walk(0, 0, 250000, 750000) + deepest * 1000) % 1000003
  done = done + size
WEND
PRINT "tree ", used, visited, deepest, checksum
END

' Puts key below node, making a new node at the first free place.
SUB insert
  DIM child: INT
  IF key < keys[node] THEN
    child = left[node]
    IF child < 0 THEN left[node] = used
  ELSE
    child = right[node]
    IF child < 0 THEN right[node] = used
  END IF
  IF child >= 0 THEN RETURN insert(child, key, depth + 1)
  keys[used] = key
  left[used] = -1
  right[used] = -1
  used = used + 1
  IF depth > deepest THEN deepest = depth
  RETURN depth

' The sum of key % 97 times depth over the keys between low and high,
' leaving out the subtrees that lie wholly outside that range.
SUB walk
  DIM sum: INT
  IF node < 0 THEN RETURN 0
  visited = visited + 1
  sum = 0
  IF keys[node] > low THEN sum = sum + walk(left[node], depth + 1, low, high)
  IF keys[node] >= low & keys[node] <= high THEN sum = sum + keys[node] % 97 * (depth + 1)
  IF keys[node] < high THEN sum = sum + walk(right[node], depth + 1, low, high)
  RETURN sum % 1000003
