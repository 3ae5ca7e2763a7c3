' A by-reference parameter given no argument has no storage: assigning to
' it fails with 11, computing no address from the missing data.
DECLARE shout(s: STRING)
shout
PRINT "survived"
END
SUB shout
  s = s + "!"
  RETURN
