' Variables made at run time, reached through pointers.
TYPE POINT
  DIM x, y: INT
END TYPE
TYPE BOX
  DIM corner: POINT
  DIM label[6]: ISTRING
END TYPE
DIM p: POINTER
p = NEW(INT, 5)
#p[4] = 9
PRINT #p[4], #p[0]
DIM b: POINTER
b = NEW(BOX, 1)
#b.corner.y = 7
#b.label = "corner"
PRINT #b.corner.y, #b.label
DISPOSE b
PRINT b
DISPOSE p
DISPOSE p
DIM none: POINTER
none = NEW(NOSUCHTYPE, 1)
DISPOSE none
PRINT none
DIM v: INT
DIM q: POINTER
q = v
#q = 3
PRINT v
ERASE v
#q = 4
