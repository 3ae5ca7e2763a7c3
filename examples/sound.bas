' Plays a short chime that lies next to this program. PLAYSOUND waits
' until the sound has played unless the flags ask for @SND_ASYNC.
PLAYSOUND APPDIR$ + "chime.wav", @SND_SYNC
PRINT "played the chime"
' In the background, the program goes on while it plays; an empty text stops it.
PLAYSOUND APPDIR$ + "chime.wav", @SND_ASYNC
PRINT "playing in the background..."
PLAYSOUND "", 0
