' an undefined target with an index is never created
a[2] = 5
