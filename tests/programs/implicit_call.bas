' a plain line naming a SUB is a call
calc 1, 2
calc(3)
calc
END
SUB calc
