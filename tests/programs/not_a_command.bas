' a plain word that names no subroutine
foo bar
