' a type nobody defined
DIM p: POINT
