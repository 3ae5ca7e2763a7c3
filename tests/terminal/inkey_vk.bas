' As inkey.bas, with the keys' virtual-key codes.
PRINT "keys:"
PRINT "[", INKEY$(1), "]"
PRINT "[", INKEY$(1), "]"
