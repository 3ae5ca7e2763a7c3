{op 8} (1)
{op 8} (1
END
