' Texts joined in the last step of an expression: an element of a string
' beside the string itself, a text grown in a loop past what its variable
' and SYSTEM_STRING0 hold, SYSTEM_STRING0 read while a join lands in it,
' calls among the pieces, a parameter given no argument (it has no text at
' all), and a CHAR among the pieces, which stops the program.
DECLARE greet(name: STRING)
DIM s, u: STRING
DIM c: CHAR
DIM k: INT
s = "start"
c = "Q"
PRINT "" + s[3] + s
PRINT s[0] + s + s[4] + s[0]
u = s + s[1]
FOR k = 0 TO 2
  u = s[k] + u
NEXT k
PRINT u
u = SYSTEM_STRING0 + "!"
PRINT u
FOR k = 1 TO 16
  u = u + u + "."
NEXT k
PRINT LEN(u), LEN(SYSTEM_STRING0), RIGHT$(u, 3)
u = "x" + s + MID$(s, 2, 2) + s
PRINT u, SYSTEM_STRING0
CALL greet
PRINT "<" + c + ">"
END

SUB greet
  PRINT "[" + name + name + "]"
  RETURN
