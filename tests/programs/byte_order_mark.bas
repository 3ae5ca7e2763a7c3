PRINT "after a byte-order mark"
