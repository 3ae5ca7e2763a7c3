' A tour of linerun, one feature at a time. Run it with `make run`.
'
' Lines that start with ' or ; are comments, and so are lines whose first
' word is REM. Blank lines are fine too; every line counts for the line
' numbers that error reports give.
REM This is a remark.

' A name followed by a colon marks a place in the program: a label.
' Nothing after the colon on that line ever runs.
start:

' Keywords may be written in any case. END stops the program normally.
end
