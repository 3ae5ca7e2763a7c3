' Copying, deleting, directories and wildcard listings.
DIM f: FILE
DIM s: STRING
DIM h: INT
OPEN f, "original.txt", "w"
WRITE f, "original"
CLOSE f
OPEN f, "copy.txt", "w"
WRITE f, "older copy"
CLOSE f
PRINT "copy onto an existing file, fail if it exists: ", FILECOPY("original.txt", "copy.txt", 1)
OPEN f, "copy.txt", "r"
READ f, s
CLOSE f
PRINT "the destination is unchanged: ", s
PRINT "copy allowing the overwrite: ", FILECOPY("original.txt", "copy.txt", 0)
OPEN f, "copy.txt", "r"
READ f, s
CLOSE f
PRINT "now it holds: ", s
PRINT "copy of a missing file: ", FILECOPY("missing.txt", "other.txt", 0)
PRINT "make a directory: ", MKDIR("box"), "again: ", MKDIR("box")
PRINT "copy into it: ", FILECOPY("copy.txt", "box\only.txt", 1)
PRINT "remove it while it holds a file: ", RMDIR("box")
h = DIROPEN("box\*.txt")
PRINT "search started: ", h > 0
PRINT "[", DIRNEXT$(h), "]"
PRINT "[", DIRNEXT$(h), "]"
PRINT "[", DIRNEXT$(h), "]"
DIRCLOSE h
PRINT "after the end: [", DIRNEXT$(h), "]"
PRINT "nothing matches: ", DIROPEN("box/*.none")
PRINT "delete: ", KILL("box/only.txt"), "again: ", KILL("box/only.txt")
PRINT "remove the empty directory: ", RMDIR("box")
