CONST limit = 5
limit = 6
