' A negative count given to a text function inside an expression stops the
' run with the same error its command gives.
DIM s: STRING
DIM n: INT
s = "abc"
n = 2
PRINT LEFT$(s, n) + RIGHT$(s, n) + MID$(s, n, n)
n = -1
PRINT "before"
PRINT "x" + RIGHT$(s, n)
PRINT "not reached"
