DIM big: INT64
DIM i: INT
i = big
