' report: builds the lines of an invoice table from numbers: FORMAT$ with
' widths, decimals and thousands, STR$, RIGHT$, SPACE$ and joined texts,
' summed into a checksum of lengths and character codes.
DIM items[6]: STRING
LET items = "bolts", "nuts", "washers", "hinges", "brackets", "springs"
DIM invoices, invoice, n, quantity, seed, lines, checksum, k: INT
DIM price, total, grand: DOUBLE
DIM row, item, money: STRING
invoices = 30000 ' size 20
seed = 31
grand = 0
lines = 0
checksum = 0
FOR invoice = 1 TO invoices
  total = 0
  FOR n = 1 TO 6
    seed = (seed * 16807) % 2147483647
    quantity = seed % 500 + 1
    price = (seed / 500 % 10000) / 100.0
    total = total + quantity * price
    ' The index goes through a variable: a function's argument with an
    ' index in parentheses, LEN(items[(k)]), stops with error 10.
    k = (invoice + n) % 6
    item = items[k] + SPACE$(10 - LEN(items[k]))
    money = FORMAT$("#,###,###.##", quantity * price)
    row = RIGHT$("    " + STR$(n), 3) + " " + item + FORMAT$("#####", quantity) + " x" + FORMAT$("###.##", price) + " =" + money
    lines = lines + 1
    checksum = (checksum * 7 + LEN(row) + ASC(RIGHT$(row, 1))) % 1000003
  NEXT n
  row = "Invoice " + FORMAT$("0#####", invoice) + ": " + FORMAT$("#,###,###.## &", total, "EUR")
  checksum = (checksum + LEN(row) * ASC(MID$(row, 10, 1))) % 1000003
  grand = grand + total
NEXT invoice
PRINT row
PRINT "report ", lines, checksum, FORMAT$("#,###,###,###.##", grand)
