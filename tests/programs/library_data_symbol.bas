' A name the library exports as data, not as a function, is refused with
' error 54 when it is declared: calling it would run its bytes as code.
DECLARE "libc.so.6", strlen(s: STRING), INT
PRINT strlen("abc")
DECLARE "libc.so.6", environ(), INT
PRINT environ()
