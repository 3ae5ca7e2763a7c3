" Programs for linerun end in .bas.
autocmd BufRead,BufNewFile *.bas set filetype=linerun
