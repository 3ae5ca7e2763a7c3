' the clash stops everything before the first line runs
END 1
SYSTEM_INT0:
