{op 8} any, args
{op 75}
{op 218} x
{op 249}
