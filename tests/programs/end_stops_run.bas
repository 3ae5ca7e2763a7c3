END
END 1
this is not a command
