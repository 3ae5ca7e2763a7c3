' Prints LINERUN_REFERENCE as the Windows program's own C runtime sees it:
' the reference-mode runs of the Windows tests set it in the Linux
' environment, and Wine must hand it on.
DECLARE "msvcrt.dll", getenv(name: STRING), STRING
PRINT "[", getenv("LINERUN_REFERENCE"), "]"
