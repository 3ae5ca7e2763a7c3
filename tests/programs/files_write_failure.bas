' Bytes that cannot be written are reported: @FS_NOT_WRITTEN (208) from the
' WRITE or PUT that meets the failure, or from CLOSE when the buffered rest
' cannot be written. A program that never looks goes on as before.
DIM f: FILE
DIM b: BFILE
DIM i, lost, n: INT
OPEN f, "/dev/full", "w"
PRINT WRITE(f, "hello")
PRINT CLOSE(f), @FILESTATUS = @FS_NOT_WRITTEN
' Past the buffer, a WRITE meets the failure; every later one reports it too.
OPEN f, "/dev/full", "w"
FOR i = 1 TO 200
  n = WRITE(f, "a line of text that fills the buffer of the stream soon enough")
  IF (n <> 0) & (lost = 0) THEN lost = i
NEXT i
PRINT lost > 1, lost < 200, n
CLOSE f
PRINT @FILESTATUS
OPEN b, "/dev/full", "w"
n = 0
FOR i = 1 TO 2000
  IF PUT(b, i, i) <> 0 THEN n = n + 1
NEXT i
PRINT n > 0
PRINT CLOSE(b)
' Nothing open: CLOSE leaves the status alone.
PRINT CLOSE(b)
' A program that does not look runs on; a good file still reports 0.
OPEN f, "/dev/full", "w"
WRITE f, "lost"
CLOSE f
OPEN f, "fine.txt", "w"
PRINT WRITE(f, "kept"), CLOSE(f)
