' nothing but comments
; and blank lines

   
REM and a remark
