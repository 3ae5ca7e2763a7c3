' A parenthesised part whose division by zero comes before the sums inside
' it: its error still stops the line before the unknown name after the
' part is looked up (division by zero, not an unknown name).
DIM q, n: INT
q = 4
n = (q / 0 + 1 - q * 2) + nosuchname
