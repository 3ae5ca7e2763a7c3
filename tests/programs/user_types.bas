' User types: members, arrays of instances, nested members.
TYPE POINT
  DIM x, y: INT
END TYPE
TYPE SEGMENT
  DIM title[8]: ISTRING
  DIM a, b: POINT
END TYPE
DIM p: POINT
p.x = 3
p.y = 4
PRINT p.x, p.y
DIM pts[5]: POINT
pts[2].x = 7
PRINT pts[2].x, pts[1].x
DIM seg: SEGMENT
seg.b.y = 9
seg.title = "diagonal line"
PRINT seg.b.y, seg.a.y, seg.title
DIM q: POINT
q = p
p.x = 100
PRINT q.x, q.y
DIM copy: SEGMENT
copy = seg
seg.b.y = 1
PRINT copy.b.y, copy.title
