#!/bin/bash
# Runs a command on an X server of its own: Xvfb picks a free display itself and names it once it
# takes connections, so tests can run side by side without racing for a display number.
#   own_display.sh <command> [arguments...]
set -euo pipefail
folder=$(mktemp -d)
xvfb=""
end_display() {
  [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; }
  rm -rf "$folder"
}
trap end_display EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
xvfb=$!
for _ in $(seq 1 200); do
  [ "$(wc -l <"$folder/display")" -ge 1 ] && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$folder/xvfb.log"; echo "Xvfb did not start"; exit 1; }
  sleep 0.05
done
[ "$(wc -l <"$folder/display")" -ge 1 ] || { cat "$folder/xvfb.log"; echo "Xvfb named no display within 10 s"; exit 1; }
DISPLAY=":$(head -n 1 "$folder/display")" "$@"
