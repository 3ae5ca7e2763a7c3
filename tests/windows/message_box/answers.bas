' Message boxes answered with keys: Enter presses the default button (the
' second with MB_DEFBUTTON2), Escape cancels, and a button's letter presses
' that button.
DIM r: INT
r = MSGBOX(0, "Continue?", "First", 4 + 0x100)
PRINT "enter, second default:", r
r = MSGBOX(0, "Go on?", "Second", 1)
PRINT "escape:", r
r = MSGBOX(0, "Failed.", "Third", 2)
PRINT "letter i:", r
