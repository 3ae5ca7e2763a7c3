' Functions of the C library and its math library, declared and called.
DECLARE "libc.so.6", strlen(s: STRING), INT
DECLARE "!libc.so.6", snprintf(buf: STRING, size: INT, format: STRING, value: INT), INT
DECLARE "libc.so.6", iabs|_abs(n: INT), INT
DECLARE "libm.so.6", pow(x: DOUBLE, y: DOUBLE), DOUBLE
DECLARE "libm.so.6", frexp(x: DOUBLE, e: POINTER), DOUBLE
DIM buf: STRING
DIM e, n: INT
DIM m: DOUBLE
PRINT strlen("hello, world")
n = snprintf(buf, 255, "n:%d", 42)
PRINT buf
PRINT n, strlen(buf)
PRINT iabs(-7), iabs(7)
m = pow(2, 10)
PRINT m
m = frexp(8, e)
PRINT m
PRINT e
' Declared inside a SUB, a function stays after the SUB returns; two texts
' computed for one call each keep their own value.
declare_compare
strcmp(UCASE$("a"), UCASE$("b"))
PRINT SYSTEM_INT0
PRINT strcmp("same", LCASE$("SAME"))
END
SUB declare_compare
  DECLARE "libc.so.6", strcmp(a: STRING, b: STRING), INT
  RETURN
