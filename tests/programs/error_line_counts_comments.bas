' line 1

; line 3
   ' line 4
END 1
