' A WAV image from a memory block, played to the end; a file that is no
' PCM WAV and a missing file play nothing and stop nothing.
DIM m: MEMORY
DIM r: INT
r = GETRESOURCE("tone", 10, m)
PRINT "loaded:", r
PLAYSOUND m, 0
PLAYSOUND "notwave.wav", 0
PLAYSOUND "missing.wav", 1
PRINT "played"
