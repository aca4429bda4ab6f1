#!/usr/bin/env bash
# Runs a command with a sound server of its own: PulseAudio with a null sink, which
# takes sound like a sound card and plays it nowhere, so the warning sound's test can
# play the real file on a machine without audio. The server lives in a private runtime
# folder for this run only and is stopped by its process id afterwards. Without the
# pulseaudio program the command runs as it is (the sound test then skips).
set -euo pipefail
source "$(dirname "$0")/runtime-folder.sh"
if ! command -v pulseaudio >/dev/null 2>&1; then
  runtime_folder_unless_set
  status=0
  "$@" || status=$?
  exit "$status"
fi
private_runtime_folder
runtime="$XDG_RUNTIME_DIR"
pulseaudio -D --exit-idle-time=-1 -n --load=module-null-sink --load=module-native-protocol-unix 2>/dev/null
pid="$(cat "$runtime/pulse/pid")"
stop() {
  kill "$pid" 2>/dev/null || true
  # It removes its socket and pid file as it goes.
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  rm -rf "$runtime"
}
trap stop EXIT
status=0
"$@" || status=$?
exit "$status"
