' ends with an error on line 3
start:
END 42
