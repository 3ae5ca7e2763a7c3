' café, naïve: ÿ
PRINT "latin-1 comment"
PRINT "latin-1 comment" ' ÿàà
