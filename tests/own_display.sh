#!/bin/bash
# Runs a command on an X server of its own, so tests can run side by side. The display number is
# drawn at random from a wide range rather than taken as the lowest free one, and the server does
# not reset when its last client leaves (a client connecting during a reset is refused).
#   own_display.sh <command> [arguments...]
set -euo pipefail
folder=$(mktemp -d)
xvfb=""
end_display() {
  [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; }
  rm -rf "$folder"
}
trap end_display EXIT

# Starts Xvfb on the given display; true once it takes connections, false if it ended first.
start_server() {
  : >"$folder/display"
  Xvfb ":$1" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$folder/display" 2>"$folder/xvfb.log" &
  xvfb=$!
  for _ in $(seq 1 200); do
    [ "$(wc -l <"$folder/display")" -ge 1 ] && return 0
    kill -0 "$xvfb" 2>/dev/null || { wait "$xvfb" 2>/dev/null || true; xvfb=""; return 1; }
    sleep 0.05
  done
  cat "$folder/xvfb.log"
  echo "Xvfb took no connections within 10 s"
  exit 1
}

display=""
for _ in $(seq 1 20); do
  candidate=$((1000 + RANDOM % 30000))
  [ -e "/tmp/.X$candidate-lock" ] && continue
  if start_server "$candidate"; then display=$candidate; break; fi
done
[ -n "$display" ] || { cat "$folder/xvfb.log"; echo "Xvfb did not start"; exit 1; }
DISPLAY=":$display" "$@"
