' Star catcher: steer the @ with the arrow keys and collect every star.
' Escape quits. Run it in a terminal:  linerun run examples/stars.bas
DIM sx[5], sy[5]: INT
DIM px, py, nx, ny, stars, moves, quit, i, r: INT
k$ = ""
border$ = "+----------------------------------------------------------+"

' The field is rows 3 to 20 and columns 2 to 59, inside a frame.
CLS
COLOR @LIGHTCYAN, @BLUE
LOCATE 1, 1
PRINT " STAR CATCHER   arrows move, Escape quits                    ",
COLOR @LIGHTGRAY, @BLACK
LOCATE 2, 1
PRINT border$,
FOR r = 3 TO 20
  LOCATE r, 1
  PRINT "|",
  LOCATE r, 60
  PRINT "|",
NEXT r
LOCATE 21, 1
PRINT border$,

' Five stars at random places.
COLOR @YELLOW, @BLACK
FOR i = 0 TO 4
  sx[i] = 2 + INT(RND(58))
  sy[i] = 3 + INT(RND(18))
  ' Not under the @ where it starts.
  IF sx[i] = 30 & sy[i] = 11 THEN sx[i] = 31
  LOCATE sy[i], sx[i]
  PRINT "*",
NEXT i
stars = 5
moves = 0
quit = 0
px = 30
py = 11

DO
  COLOR @LIGHTGREEN, @BLACK
  LOCATE py, px
  PRINT "@",
  COLOR @WHITE, @BLACK
  LOCATE 22, 1
  PRINT "stars left: ", stars, "  moves: ", moves, "   ",
  ' Wait for a key: INKEY$ never waits by itself.
  DO
    k$ = INKEY$(1)
  LOOP UNTIL k$ <> ""
  nx = px
  ny = py
  IF k$ = CHR$(@VK_LEFT) THEN nx = px - 1
  IF k$ = CHR$(@VK_RIGHT) THEN nx = px + 1
  IF k$ = CHR$(@VK_UP) THEN ny = py - 1
  IF k$ = CHR$(@VK_DOWN) THEN ny = py + 1
  IF k$ = CHR$(@VK_ESCAPE) THEN quit = 1
  IF nx < 2 THEN nx = 2
  IF nx > 59 THEN nx = 59
  IF ny < 3 THEN ny = 3
  IF ny > 20 THEN ny = 20
  IF nx <> px | ny <> py THEN
    LOCATE py, px
    PRINT " ",
    px = nx
    py = ny
    moves = moves + 1
    FOR i = 0 TO 4
      IF sx[i] = px & sy[i] = py THEN
        sx[i] = 0
        stars = stars - 1
      END IF
    NEXT i
  END IF
LOOP UNTIL stars = 0 | quit = 1

COLOR @LIGHTGRAY, @BLACK
LOCATE 23, 1
IF stars = 0 THEN
  PRINT "All stars caught in ", moves, "moves. Well done!"
ELSE
  PRINT "Bye!"
END IF
