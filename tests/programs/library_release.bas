' The declaration keeps its library loaded, so the library's call counter
' goes on counting; once released, every call loads the library afresh.
DECLARE "liblinerun_testlib.so", lt_count(), INT
PRINT lt_count()
PRINT lt_count()
UNLOADLIB "liblinerun_testlib.so"
PRINT lt_count()
PRINT lt_count()
UNLOADLIB "liblinerun_testlib.so"
UNLOADLIB "liblinerun_not_loaded.so"
PRINT lt_count()
