' RETURN with no call active
RETURN
