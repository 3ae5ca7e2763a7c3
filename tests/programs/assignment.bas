' Assignment creates what it does not find, typed by the first value.
x = 5
y = 2.5
t$ = "text"
n$ = t$
z = y + 1
PRINT x, y, n$, "|", z
' A literal is read as C reads it (010 is octal); an expression reads decimal.
x = 010
PRINT x
x = 010 + 0
PRINT x
' A list of values fills consecutive elements.
DIM list[3]: INT
LET list[0], 7, 8, 9
PRINT list[0], list[1], list[2]
' A CHAR overwrites only the first character; an index picks one position.
DIM s: STRING
s = "hello"
DIM c: CHAR
c = "x"
s = c
PRINT s
s[3] = "xyz"
PRINT s
' A 64-bit value is refused by name but accepted in an expression.
DIM big: INT64
big = 5000000000
i = big + 0
PRINT i
' A pointer names the variable it was assigned from.
DIM v: INT
DIM p: POINTER
p = v
#p = 42
PRINT v
