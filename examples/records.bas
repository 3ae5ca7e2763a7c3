' A record file: a BFILE holds records of one user type, and PUT and GET
' write and read record N (counting from 1) wherever it is in the file.
TYPE CONTACT
  DIM id: INT
  DIM name[20]: ISTRING
  DIM phone[16]: ISTRING
END TYPE
DIM person: CONTACT
DIM book: BFILE

OPEN book, "contacts.dat", "w"
DIM names[20, 3]: ISTRING
DIM phones[16, 3]: ISTRING
LET names = "Ann", "Bob", "Cy"
LET phones = "555-0101", "555-0102", "555-0103"
FOR n = 1 TO 3
  person.id = n
  person.name = names[0, n - 1]
  person.phone = phones[0, n - 1]
  PUT book, n, person
NEXT n
CLOSE book

' Read them back in another order: record 3 first.
OPEN book, "contacts.dat", "r"
FOR n = 3 TO 1 STEP -1
  GET book, n, person
  PRINT person.id, person.name, ": ", person.phone
NEXT n
CLOSE book
KILL "contacts.dat"
