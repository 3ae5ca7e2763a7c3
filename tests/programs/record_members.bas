' Members of records read and written by name, line after line: nested
' records, elements of an array of records, a sized-string member, a
' record passed to a SUB, a name that is no record (its member part is
' ignored), and a member the record lacks, which stops the program.
TYPE STAMP
  DIM day, minute: INT
END TYPE
TYPE ACCOUNT
  DIM id: INT
  DIM balance: DOUBLE
  DIM owner[6]: ISTRING
  DIM last: STAMP
END TYPE
DECLARE show(a: ACCOUNT)
DIM accounts[3]: ACCOUNT
DIM one: ACCOUNT
DIM i, plain: INT
plain = 7
FOR i = 0 TO 2
  accounts[i].id = 100 + i
  accounts[i].balance = accounts[i].id / 4
  accounts[i].owner = "owner number " + STR$(i)
  accounts[i].last.day = i * 10
  accounts[i].last.minute = accounts[i].last.day + 1
NEXT i
FOR i = 0 TO 2
  PRINT accounts[i].id, accounts[i].balance, accounts[i].owner, accounts[i].last.day, accounts[i].last.minute
  IF accounts[i].last.minute > 11 THEN PRINT "late", LEN(accounts[i].owner)
NEXT i
one = accounts[1]
one.last.day = one.last.day + 5
show one
show accounts[2]
PRINT plain.whatever
PRINT one.nothing
END

SUB show
  PRINT "show", a.id, a.owner, a.last.day
  RETURN
