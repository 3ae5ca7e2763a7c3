' Releasing parameters and locals inside a call keeps the call's scope intact.
DECLARE work(a: INT, b: INT)
work 1, 2
work 3, 4
PRINT "ok"
END
SUB work
  DIM local: INT
  ERASE a
  ERASE local
  PRINT b
  RETURN
