' Calls inside sums run once each, in the order written, whether the sum
' turns out to be numbers, a text built by joining, or comparisons of
' texts; a text added to a number after the calls ran stops the program.
DECLARE bump(by: INT)
DECLARE word(by: INT)
DIM calls, k, n: INT
DIM s: STRING
s = "x"
n = ASC("A") + LEN("abc") * 2 + bump(1)
PRINT n, calls
PRINT (bump(5) + 1) * 2, calls
PRINT -ASC("B") + bump(0) - LEN(s), calls
PRINT MID$(s, 1, 1) + s, calls
PRINT s + CHR$(65 + bump(0) % 26), calls
PRINT word(1) + s + word(2), calls
PRINT (CHR$(66) > s) + bump(1), calls
PRINT (word(3) = "w33") + (s = "x"), calls
FOR k = 1 TO 3
  PRINT word(k) + CHR$(48 + k) + s, calls
NEXT k
PRINT s + bump(2), calls
END

SUB bump
  calls = calls + 1
  RETURN calls * 10 + by

SUB word
  calls = calls + 1
  RETURN "w" + STR$(calls) + STR$(by)
