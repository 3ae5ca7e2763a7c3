' Values of every kind to and from the project's test library.
DECLARE "liblinerun_testlib.so", lt_scale(x: FLOAT, k: FLOAT), FLOAT
DECLARE "liblinerun_testlib.so", lt_mean(a: DOUBLE, b: DOUBLE), DOUBLE
DECLARE "liblinerun_testlib.so", lt_sum(a[]: INT, n: INT), INT
DECLARE "liblinerun_testlib.so", lt_sum_doubles(a[]: DOUBLE, n: INT), DOUBLE
DECLARE "liblinerun_testlib.so", lt_greeting(which: INT), STRING
DECLARE "liblinerun_testlib.so", lt_wide(x: INT), INT64
DECLARE "liblinerun_testlib.so", lt_flip(x: UINT), UINT
DECLARE "liblinerun_testlib.so", lt_stored_address(), POINTER
DECLARE "liblinerun_testlib.so", lt_peek(p: POINTER), INT
DECLARE "liblinerun_testlib.so", lt_store(p: POINTER, v: INT)
DIM f: FLOAT
DIM d: DOUBLE
f = lt_scale(1.5, 3)
PRINT f
f = lt_scale(3, 0.5)
PRINT f
d = lt_mean(1, 2.5)
PRINT d
DIM a[4]: INT
LET a = 1, 2, 3, 4
PRINT lt_sum(a, 4)
DIM ds[3]: DOUBLE
LET ds = 0.25, 0.5, 1.25
d = lt_sum_doubles(ds, 3)
PRINT d
DIM s: STRING
s = lt_greeting(1)
PRINT s
s = lt_greeting(0)
PRINT s
DIM big: INT64
big = lt_wide(-3)
PRINT big
DIM u: UINT
u = lt_flip(0)
PRINT u
DIM p: POINTER
p = lt_stored_address()
PRINT lt_peek(p)
DIM x: INT
lt_store(x, 17)
PRINT x
p = x
lt_store(p, 23)
PRINT x, lt_peek(p)
DECLARE "liblinerun_testlib.so", lt_store_block|_lt_store(blk: MEMORY, v: INT)
DIM m: MEMORY
DIM j: INT
PRINT MEMALLOC(m, 4, 4)
lt_store_block(m, 99)
MEMREAD m, 1, j
PRINT j
