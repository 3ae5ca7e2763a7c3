#!/bin/sh
# Runs a Windows program under Wine: wine.sh WINE64 PREFIX PROGRAM [ARGS...].
# The prefix (Wine's own C: drive and registry) lives in the build folder.
# Without a display, message boxes fail at once instead of waiting for a
# click, so a test never hangs on one. Every other variable reaches the
# Windows program as it is: Wine copies the environment into the program's,
# which the reference-mode runs (LINERUN_REFERENCE=1) rely on.
wine=$1
WINEPREFIX=$2
shift 2
export WINEPREFIX
export WINEDEBUG=-all
# No .NET or browser engine: the prefix is made faster and nothing asks to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
exec "$wine" "$@"
