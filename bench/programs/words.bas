' words: word frequencies over generated sentences: INSTR to split at
' blanks, MID$, LEFT$, UCASE$, LEN, ASC and CHR$ per word, a linear table
' of distinct words, and STR$/VAL for the numbers written into the text.
DIM vocabulary[12]: STRING
LET vocabulary = "the", "quick", "brown", "fox", "jumps", "over", "lazy", "dog", "and", "runs", "far", "away"
DIM seen[64]: STRING
DIM counts[64]: INT
DIM sentences, sentence, w, seed, distinct, found, k, start, gap: INT
DIM vowels, capitals, numbers, checksum: INT
DIM line, word, upper: STRING
sentences = 8000 ' size 20
seed = 7
distinct = 0
vowels = 0
capitals = 0
numbers = 0
FOR sentence = 1 TO sentences
  ' A sentence of 14 words, one of them a number.
  line = ""
  FOR w = 1 TO 14
    seed = (seed * 16807) % 2147483647
    IF w = 7 THEN
      line = line + LTRIM$(STR$(seed % 1000)) + " "
    ELSE
      line = line + vocabulary[seed % 12] + " "
    END IF
  NEXT w
  ' Take it apart again, word by word.
  start = 1
  gap = INSTR(start, line, " ")
  WHILE gap > 0
    word = MID$(line, start, gap - start)
    start = gap + 1
    gap = INSTR(start, line, " ")
    IF ASC(word) >= 48 & ASC(word) <= 57 THEN
      numbers = numbers + VAL(word)
    ELSE
      upper = UCASE$(LEFT$(word, 1)) + MID$(word, 2)
      IF ASC(upper) <> ASC(word) THEN capitals = capitals + 1
      FOR k = 1 TO LEN(word)
        IF INSTR("aeiou", MID$(word, k, 1)) > 0 THEN vowels = vowels + 1
      NEXT k
      found = -1
      FOR k = 0 TO distinct - 1
        IF seen[k] = word THEN found = k
      NEXT k
      IF found < 0 THEN
        seen[distinct] = word
        found = distinct
        distinct = distinct + 1
      END IF
      counts[found] = counts[found] + 1
    END IF
  WEND
NEXT sentence
checksum = 0
FOR k = 0 TO distinct - 1
  checksum = (checksum * 7 + counts[k] * LEN(seen[k]) + ASC(CHR$(65 + k))) % 1000003
NEXT k
PRINT "words ", distinct, vowels, capitals, numbers, checksum
