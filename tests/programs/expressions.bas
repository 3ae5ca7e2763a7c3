' Operator precedence and the number forms of the expression reader.
PRINT 2+3*4, (2+3)*4, -2^2, 2^3^2
PRINT 7 % 3, -7 % 3, 7.9 % 3, 6 || 3
PRINT 1 = 1 & 2 = 2, 6 & 3, 6 | 3, 1 + 2 = 3
PRINT &HFF, 0xFF, 1.5e3, 1e3, 010 + 0
PRINT @GENERIC_READ, @NM_CLICK
PRINT "ab" + "cd", "|"
PRINT "B" < "a", "abc" < "abd", "ab" = "ab", "ab" <> "ab"
PRINT 7 / 2, 1 == 1
