' built-in variables cannot be released
ERASE SYSTEM_INT0
