' A tour of linerun, one feature at a time. Run it with `make run`.
'
' Lines that start with ' or ; are comments, and so are lines whose first
' word is REM. Blank lines are fine too; every line counts for the line
' numbers that error reports give.
REM This is a remark.

' PRINT writes its values one after the other and ends the line.
PRINT "Welcome to the linerun tour!"
PRINT
' A trailing comma keeps the line open for the next PRINT.
PRINT "Numbers print with a space after them: ",
PRINT 1, 2, 3

' Variables are declared with DIM and a type after the colon...
DIM count: INT
DIM ratio: DOUBLE
DIM greeting: STRING
count = 42
ratio = 2.5
greeting = "hello"
PRINT "count is ", count, "and ratio is", ratio
' ...or created by their first assignment: a whole number makes an INT,
' a number with a point a FLOAT, a text a STRING.
answer = 7
PRINT "the answer is ", answer

' Expressions follow the usual precedence; ^ is a power, % a remainder,
' comparisons give 1 or 0, and + joins texts.
PRINT "2 + 3 * 4 = ", 2 + 3 * 4, "and 2 ^ 10 = ", 2 ^ 10
PRINT "17 % 5 = ", 17 % 5, "and 7 / 2 =", 7 / 2
PRINT "is 3 > 2? ", 3 > 2
full$ = greeting + ", world"
PRINT full$
' Predefined constants start with @.
PRINT "@YELLOW is ", @YELLOW

' Strings hold up to 254 characters; a sized string holds what you ask.
DIM code[4]: ISTRING
code = "ABCDEFG"
PRINT "a sized string keeps ", code
' One index picks a single character of a string.
greeting[0] = "J"
PRINT greeting

' Arrays have up to three dimensions, indexed from 0.
DIM grid[3,2]: INT
grid[2,1] = 9
PRINT "grid[2,1] holds ", grid[2,1]

' User types group named members; instances copy member by member.
TYPE POINT
  DIM x, y: INT
END TYPE
DIM here: POINT
here.x = 3
here.y = 4
DIM there: POINT
there = here
PRINT "there is at ", there.x, there.y

' Decisions and loops.
FOR i = 1 TO 3
  IF i = 2 THEN PRINT "two" ELSE PRINT i
NEXT i
n = 0
WHILE n < 3
  n = n + 1
WEND
SELECT n
CASE 1
CASE 2
  PRINT "small"
CASE 3
  PRINT "n reached three"
END SELECT

' Subroutines take parameters and return values.
DECLARE shout(word: STRING)
PRINT shout("hello")

' String and math functions.
PRINT UCASE$("quiet"), " ", LEN("four"), MID$("ABCDEF", 2, 3), " ", SQR(16)
PRINT FORMAT$("#,###,###", 1234567)

' Files: WRITE puts values into a text file one line each, READ takes them
' back. @FILESTATUS (also the result of OPEN, READ and WRITE) says how the
' last file command went: 0 is fine, 999 means nothing was read.
DIM notes: FILE
DIM note$: STRING
DIM lucky: INT
OPEN notes, "tour-notes.txt", "w"
WRITE notes, "written by the tour"
WRITE notes, 6 * 7
CLOSE notes
OPEN notes, "tour-notes.txt", "r"
READ notes, note$, lucky
PRINT "read back: ", note$, " and ", lucky
PRINT "one read too many gives ", READ(notes, note$), "and EOF says ", EOF(notes)
CLOSE notes
KILL "tour-notes.txt"

' A name followed by a colon marks a place in the program: a label.
' Nothing after the colon on that line ever runs.
finish:

' INPUT "prompt", variable shows a prompt and reads a line, but stops the
' program with an error when the input has ended (a script, a pipe). READ
' from SYSTEM_STDIN0 reads a line too and gives 999 instead, so the tour
' can take a default answer.
DIM name: STRING
PRINT "What is your name? ",
IF READ(SYSTEM_STDIN0, name) = 999 THEN name = "stranger"
PRINT "Goodbye, ", name, "!"

' Keywords may be written in any case. END stops the program normally.
end

SUB shout
  RETURN UCASE$(word) + "!"
