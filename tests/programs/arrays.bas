' Arrays of one to three dimensions; the first index varies fastest.
DIM a[3,4]: INT
LET a[0], 1, 2, 3, 4, 5, 6
PRINT a[2,1], a[0,1], a[2]
DIM cube[2,2,2]: INT
LET cube[0], 10, 11, 12, 13, 14, 15, 16, 17
PRINT cube[1,0,1], cube[0,1,1]
DIM names[3]: STRING
names[1] = "second"
PRINT names[1], "|", names[0], "|"
DIM s: STRING
s = "hello"
DIM c: CHAR
c = s[1]
PRINT c
s[0] = "J"
PRINT s
DIM fixed[10]: ISTRING
fixed = "abcdefghijklmnop"
PRINT fixed
DIM rows[4,3]: ISTRING
rows[0,2] = "third row"
PRINT rows[0,2]
i = 2
PRINT a[i]
