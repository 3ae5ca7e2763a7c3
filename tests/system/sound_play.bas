' A WAV image from a memory block, played to the end; a file that is no
' PCM WAV and a missing file play nothing and stop nothing. A WAV with no
' whole frame has nothing to play: looped, it still lets the program end.
DIM m: MEMORY
DIM r: INT
r = GETRESOURCE("tone", 10, m)
PRINT "loaded:", r
PLAYSOUND m, 0
PLAYSOUND "notwave.wav", 0
PLAYSOUND "missing.wav", 1
PRINT "played"
PLAYSOUND "empty.wav", @SND_ASYNC + @SND_LOOP
PRINT "looped nothing"
END
