' lexer: a tokenizer as a state machine, SELECT over STRING states and
' character classes, reading a line character by character with MID$.
DIM kind, state, text, ch: STRING
DIM sources[4]: STRING
LET sources = "total = total + price * 12 ' sum", "IF count>=limit THEN GOTO done_1", "x1 = (alpha - 3.5) / beta2 + 40", "name$ = LEFT$(word, 3) + " + CHR$(34) + "ab" + CHR$(34)
DIM rounds, round, pos, size, code, names, numbers, symbols, texts, points, value, checksum: INT
rounds = 9000 ' size 10
names = 0
numbers = 0
symbols = 0
texts = 0
points = 0
value = 0
checksum = 0
FOR round = 1 TO rounds
  text = sources[round % 4]
  size = LEN(text)
  state = "between"
  FOR pos = 1 TO size + 1
    ' Past the end a blank closes the last token.
    ch = " "
    IF pos <= size THEN ch = MID$(text, pos, 1)
    code = ASC(ch)
    kind = "symbol"
    IF code = 32 THEN kind = "blank"
    IF code >= 48 & code <= 57 THEN kind = "digit"
    IF (code >= 97 & code <= 122) | (code >= 65 & code <= 90) | code = 95 | code = 36 THEN kind = "letter"
    IF code = 46 THEN kind = "point"
    IF code = 34 THEN kind = "quote"
    IF code = 39 THEN kind = "comment"
    SELECT state
    CASE "between"
      SELECT kind
      CASE "letter"
        state = "name"
      CASE "digit"
        state = "number"
        value = ASC(ch) - 48
      CASE "quote"
        state = "text"
      CASE "comment"
        state = "comment"
      CASE "symbol"
        symbols = symbols + 1
        checksum = (checksum + ASC(ch) * pos) % 1000003
      END SELECT
    CASE "name"
      IF (kind <> "letter") & (kind <> "digit") THEN
        names = names + 1
        checksum = (checksum + pos * 3) % 1000003
        state = "between"
        IF kind = "symbol" THEN symbols = symbols + 1
      END IF
    CASE "number"
      SELECT kind
      CASE "digit"
        value = (value * 10 + ASC(ch) - 48) % 100000
      CASE "point"
        points = points + 1
      CASE ELSE
        numbers = numbers + 1
        checksum = (checksum + value) % 1000003
        state = "between"
        IF kind = "symbol" THEN symbols = symbols + 1
      END SELECT
    CASE "text"
      IF kind = "quote" THEN
        texts = texts + 1
        state = "between"
      END IF
    CASE "comment"
    END SELECT
  NEXT pos
NEXT round
PRINT "lexer ", names, numbers, symbols, texts, points, checksum
