' Memory blocks: zero-filled, resized keeping their content, records.
DIM m: MEMORY
DIM i: INT
DIM zeros[10]: INT
PRINT MEMALLOC(m, 10, 4)
zeros[3] = 5
MEMREAD m, 1, zeros
PRINT zeros[0], zeros[3], zeros[9]
i = 1234
MEMWRITE m, 10, i
PRINT MEMALLOC(m, 20, 4)
DIM j: INT
MEMREAD m, 10, j
PRINT j
' record 3 of a 12-byte block is bytes 8 to 11
DIM small: MEMORY
PRINT MEMALLOC(small, 3, 4)
i = 258
MEMWRITE small, 3, i
DIM w: WORD
MEMREAD small, 5, w
PRINT w
MEMREAD small, 1, j, 8
PRINT j
MEMFREE small
PRINT MEMALLOC(small, 0, 4)
MEMFREE m
MEMFREE m
PRINT m
