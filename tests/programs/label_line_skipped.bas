start: END 1
again:
END
