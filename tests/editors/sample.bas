' SYNTAX TEST "source.linerun" "keywords, literals, comments and constants"
REM a remark line
' <--- comment.line.linerun
; a comment line
' <- comment.line.linerun
DIM name$: STRING
' <--- keyword.other.linerun
'          ^^^^^^ storage.type.linerun
name$ = LEFT$("it's here", 4) ' the first four
'       ^^^^^ support.function.linerun
'             ^^^^^^^^^^^ string.quoted.double.linerun
'                          ^ constant.numeric.linerun
'                             ^^^^^^^^^^^^^^^^ comment.line.apostrophe.linerun
FOR i = 1 TO 0x1F STEP 2
' <--- keyword.control.linerun
'         ^^ keyword.control.linerun
'            ^^^^ constant.numeric.linerun
NEXT i
IF @true | @LightCyan THEN COLOR @YELLOW ELSE PRINT @mine
'  ^^^^^ constant.language.linerun
'          ^^^^^^^^^^ constant.language.linerun
'                     ^^^^ keyword.control.linerun
'                                        ^^^^ keyword.control.linerun
'                                                   ^^^^^ variable.other.named-value.linerun
done:
' <----- entity.name.label.linerun
PRINT {op 0} "x"
'     ^^^^^^ constant.character.escape.linerun
