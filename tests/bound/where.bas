' prints the directory the program runs from
PRINT APPDIR$
