' Parenthesised parts worked out inside the expression around them: their
' results, a part of texts joined inside a sum of texts, a negated part,
' and a part's own error, which stops the line before the unknown name
' after it is looked up (division by zero, not an unknown name).
DIM q, n: INT
DIM s, t, u: STRING
q = 4
s = "a"
t = "b"
u = "c"
n = (q * 2 + 1) % 5 + q
PRINT n
n = 7 - (q / 2) * 3
PRINT n
PRINT (s + t) + u, (q + 1) * q, -(q + 1) * 2
PRINT (s = t) + (q = 4)
n = (q / 0) + nosuchname
