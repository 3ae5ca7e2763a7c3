' A library function's parameters are declared once.
DECLARE "libc.so.6", strlen(s: STRING), INT
PRINT strlen("four")
DECLARE "libc.so.6", strlen(s: STRING), INT
PRINT "not reached"
