#!/usr/bin/env bash
# A bound executable needs nothing but glibc on the machine that runs it.
#   needed:    its NEEDED entries name only glibc's libraries, and it runs
#              with LD_LIBRARY_PATH pointing at an empty directory.
#   namespace: it runs where libffi and ALSA cannot be loaded: in a private
#              mount namespace (unshare, which needs root or user
#              namespaces) every file of theirs is covered by /dev/null.
#              The sound is then silent: with ALSA's file plugin configured,
#              no sound reaches the file. Exits 77 (skipped) when no
#              namespace can be made.
set -u
mode=$1
tool=$2
here=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$tool" build "$here/standalone.bas" -o "$work/standalone" || { echo "build failed"; exit 1; }
python3 - "$work" <<'PY'
import struct, sys
samples = struct.pack('<4h', 1, -2, 3, -4)
fmt = struct.pack('<HHIIHH', 1, 2, 8000, 8000 * 4, 4, 16)
body = b'fmt ' + struct.pack('<I', 16) + fmt + b'data' + struct.pack('<I', len(samples)) + samples
open(sys.argv[1] + '/tone.wav', 'wb').write(b'RIFF' + struct.pack('<I', 4 + len(body)) + b'WAVE' + body)
PY
cat >"$work/asound.conf" <<CONF
pcm.!default {
  type file
  slave.pcm { type null }
  file "$work/out.raw"
  format "raw"
}
CONF
mkdir "$work/empty"

# Runs the bound program in $work; its output must be standalone.out and
# nothing else.
check_run() {  # description, command prefix...
  local description=$1
  shift
  (cd "$work" && ALSA_CONFIG_PATH="$work/asound.conf" LD_LIBRARY_PATH="$work/empty" \
     timeout 20 "$@" "$work/standalone" </dev/null >"$work/stdout" 2>"$work/stderr")
  local status=$?
  local failed=0
  [ "$status" -eq 0 ] || { echo "$description: exit status $status"; failed=1; }
  diff -u --label expected --label actual "$here/standalone.out" "$work/stdout" || failed=1
  diff -u --label expected --label "$description stderr" /dev/null "$work/stderr" || failed=1
  return $failed
}

case $mode in
needed)
  needed=$(readelf -d "$work/standalone" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  [ -n "$needed" ] || { echo "no NEEDED entries read"; exit 1; }
  failed=0
  for library in $needed; do
    case $library in
      libc.so.6 | libm.so.6 | libdl.so.2 | libpthread.so.0 | librt.so.1 | ld-linux*.so.*) ;;
      *) echo "needs $library, which is not part of glibc"; failed=1 ;;
    esac
  done
  check_run "empty LD_LIBRARY_PATH" || failed=1
  exit $failed
  ;;
namespace)
  # Every file the loader could find for libffi and ALSA, links resolved.
  hidden=$(ldconfig -p | sed -n 's/.*\(libffi\|libasound\)\.so.* => \(.*\)/\2/p' | xargs -r realpath | sort -u)
  [ -n "$hidden" ] || { echo "neither libffi nor ALSA is installed: nothing to hide"; exit 77; }
  cat >"$work/hide.sh" <<'SH'
for file in $HIDDEN; do mount --bind /dev/null "$file" || exit 1; done
for file in $HIDDEN; do [ ! -s "$file" ] || exit 1; done
exec "$@"
SH
  if ! HIDDEN=$hidden unshare --mount --propagation private sh "$work/hide.sh" true 2>/dev/null; then
    echo "no private mount namespace here (needs root or user namespaces): skipped"
    exit 77
  fi
  failed=0
  check_run "libffi and ALSA hidden" env HIDDEN="$hidden" unshare --mount --propagation private \
    sh "$work/hide.sh" || failed=1
  [ ! -e "$work/out.raw" ] || { echo "a sound was played although ALSA was hidden"; failed=1; }
  # The same run with ALSA in place plays the sound into the file: the
  # check above would notice a sound that was played.
  check_run "ALSA present" || failed=1
  [ -s "$work/out.raw" ] || { echo "no sound reached ALSA's file plugin"; failed=1; }
  exit $failed
  ;;
esac
echo "unknown mode $mode"
exit 1
