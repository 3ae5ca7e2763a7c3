' Combining conditions: & is "and", | is "or" (AND, OR and NOT are no
' operators here). Comparisons bind tighter than & and |, which work from
' left to right; parentheses make the intent plain.
DIM years[4]: INT
LET years = 1900, 2000, 2023, 2024
FOR i = 0 TO 3
  year = years[i]
  leap = (year % 4 = 0 & year % 100 <> 0) | year % 400 = 0
  IF leap THEN PRINT year, "is a leap year" ELSE PRINT year, "is not"
NEXT i

' "Not" is a comparison with 0: NOT(x) inverts every bit, so NOT(1) is -2,
' which counts as true.
IF leap = 0 THEN PRINT "never printed: 2024 is a leap year"

DIM guess: INT
guess = 7
IF guess >= 1 & guess <= 10 THEN PRINT guess, "is between 1 and 10"
IF guess < 1 | guess > 10 THEN PRINT guess, "is out of range"
