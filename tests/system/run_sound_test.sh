#!/usr/bin/env bash
# Plays sound_play.bas into ALSA's file plugin: an ALSA configuration made
# here sends the default device to out.raw. The program plays tone.wav
# (16-bit stereo PCM) from a memory block filled by GETRESOURCE; out.raw
# must then hold exactly the WAV's samples. A WAV without a whole frame,
# looped, is a finished sound: the program still ends.
set -u
tool=$1
program=$(realpath "$2")
base=${program%.bas}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work" <<'PY'
import struct, sys
work = sys.argv[1]
samples = struct.pack('<10h', 1, -2, 300, -400, 5000, -6000, 32767, -32768, 7, 8)
fmt = struct.pack('<HHIIHH', 1, 2, 8000, 8000 * 4, 4, 16)
# A list chunk before the data, odd-sized, to be skipped with its padding.
body = b'fmt ' + struct.pack('<I', 16) + fmt + b'LIST' + struct.pack('<I', 3) + b'abc\0'
body += b'data' + struct.pack('<I', len(samples)) + samples
open(work + '/tone.wav', 'wb').write(b'RIFF' + struct.pack('<I', 4 + len(body)) + b'WAVE' + body)
open(work + '/expected.raw', 'wb').write(samples)
open(work + '/notwave.wav', 'wb').write(b'RIFF\x04\x00\x00\x00JUNKdata')
# A PCM WAV whose data is shorter than one frame: nothing to play.
body = b'fmt ' + struct.pack('<I', 16) + fmt + b'data' + struct.pack('<I', 3) + b'\x01\x02\x03\0'
open(work + '/empty.wav', 'wb').write(b'RIFF' + struct.pack('<I', 4 + len(body)) + b'WAVE' + body)
PY
cat >"$work/asound.conf" <<CONF
pcm.!default {
  type file
  slave.pcm { type null }
  file "$work/out.raw"
  format "raw"
}
CONF

(cd "$work" && ALSA_CONFIG_PATH="$work/asound.conf" timeout 20 "$tool" run "$program" \
   --resource "10:TONE=$work/tone.wav" </dev/null >"$work/stdout" 2>"$work/stderr")
status=$?
failed=0
[ "$status" -eq 0 ] || { echo "exit status $status, expected 0"; failed=1; }
diff -u --label expected --label actual "$base.out" "$work/stdout" || failed=1
diff -u --label expected --label actual /dev/null "$work/stderr" || failed=1
# With SOUND_SILENCE_AROUND=1 (Wine, whose mixer writes whole periods) the
# samples may come with silence before and after them, never anything else.
if [ "${SOUND_SILENCE_AROUND:-0}" = 1 ]; then
  python3 - "$work/expected.raw" "$work/out.raw" <<'PY' || { echo "the device did not get the WAV's samples"; failed=1; }
import sys
expected, out = (open(name, 'rb').read() for name in sys.argv[1:3])
at = out.find(expected)
sys.exit(0 if at >= 0 and not any(out[:at]) and not any(out[at + len(expected):]) else 1)
PY
else
  cmp "$work/expected.raw" "$work/out.raw" || { echo "the device did not get the WAV's samples"; failed=1; }
fi
exit $failed
