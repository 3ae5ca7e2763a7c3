' records: an array of user-type records (nested type, INT, DOUBLE and
' sized-string members) updated by a stream of transactions, with whole
' records copied by assignment and passed to a SUB.
TYPE STAMP
  DIM day, minute: INT
END TYPE
TYPE ACCOUNT
  DIM id, moves: INT
  DIM balance: DOUBLE
  DIM owner[12]: ISTRING
  DIM last: STAMP
END TYPE
DECLARE fee(balance: DOUBLE, moves: INT)
DIM accounts[50]: ACCOUNT
DIM best, probe: ACCOUNT
DIM transactions, t, i, who, seed, overdrawn, checksum: INT
DIM amount, fees: DOUBLE
transactions = 300000 ' size 300
FOR i = 0 TO 49
  accounts[i].id = 1000 + i
  accounts[i].balance = 100 + i
  accounts[i].moves = 0
  accounts[i].owner = "owner" + STR$(i)
NEXT i
seed = 4242
overdrawn = 0
fees = 0
FOR t = 1 TO transactions
  seed = (seed * 16807) % 2147483647
  who = seed % 50
  amount = (seed / 50 % 2001 - 1000) / 10.0
  accounts[who].balance = accounts[who].balance + amount
  accounts[who].moves = accounts[who].moves + 1
  accounts[who].last.day = t / 1440
  accounts[who].last.minute = t % 1440
  IF accounts[who].balance < 0 THEN
    overdrawn = overdrawn + 1
    fees = fees + fee(accounts[who].balance, accounts[who].moves)
    accounts[who].balance = accounts[who].balance + 50
  END IF
NEXT t
' The richest account, found by copying whole records.
best = accounts[0]
FOR i = 1 TO 49
  probe = accounts[i]
  IF probe.balance > best.balance THEN best = probe
NEXT i
checksum = 0
FOR i = 0 TO 49
  checksum = (checksum * 3 + accounts[i].moves + accounts[i].last.minute + LEN(accounts[i].owner)) % 1000003
NEXT i
PRINT "records ", overdrawn, checksum, best.id, best.owner, " ", best.last.day, best.last.minute, best.balance, fees
END

SUB fee
  IF moves > 100 THEN RETURN 1.5
  RETURN 2.5 - balance / 1000
