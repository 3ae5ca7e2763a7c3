' A bound program that calls into a shared library and plays a sound: on a
' machine with glibc alone the call still works (the engine carries its own
' library-call code) and the sound is silent.
DECLARE "libc.so.6", strlen(s: STRING), INT
PRINT "strlen: ", strlen("stand-alone")
PLAYSOUND "tone.wav", @SND_SYNC
PRINT "after the sound"
END
