#!/bin/bash
# Starts the real Orreryide under a virtual X server from a fresh copy of the program folder,
# waits for its main window, checks that no error box came up, takes a screenshot and closes the
# program through File > Exit.
#   smoke_orreryide.sh <program folder> <screenshot folder>
set -euo pipefail

if [ "${1:-}" = "--on-display" ]; then
  program=$2 shots=$3
  cd "$program"
  cp Buttons.ini ../Buttons.before
  cp Splitter.ini ../Splitter.before
  # Aged, so that the files written on exit show as new.
  touch -d '2000-01-01' Buttons.ini Splitter.ini
  ./Orreryide >"$program/../orreryide.log" 2>&1 &
  ide=$!

  main=""
  for _ in $(seq 1 200); do
    main=$(xdotool search --name '^Orrery\+$' 2>/dev/null | head -n 1 || true)
    [ -n "$main" ] && break
    kill -0 "$ide" 2>/dev/null || { echo "Orreryide ended before its main window came up"; cat "$program/../orreryide.log"; exit 1; }
    sleep 0.05
  done
  [ -n "$main" ] || { echo "no \"Orrery+\" window after 10 s"; kill "$ide"; exit 1; }
  # The splash goes away once the start-up check is done; give the event loop a moment.
  sleep 1

  for caption in "Application Exception" "Error" "LoadButtonsFromIni Exception" "LoadSplitterFromIni Exception" \
                 "Orrery Configuration"; do
    if xdotool search --onlyvisible --name "^${caption}\$" >/dev/null 2>&1; then
      import -window root "$shots/orreryide-error.png" || true
      echo "a \"$caption\" window is open at start-up"; kill "$ide"; exit 1
    fi
  done

  mkdir -p "$shots"
  import -window root "$shots/orreryide.png"
  echo "screenshot: $shots/orreryide.png"

  # File > Exit: open the File menu with a click on its title, step up to its last item, choose it.
  eval "$(xdotool getwindowgeometry --shell "$main")"
  for _ in 1 2 3; do
    xdotool mousemove $((X + 14)) $((Y + 10)) click 1
    sleep 0.3
    xdotool key Up Return
    for _ in $(seq 1 60); do
      kill -0 "$ide" 2>/dev/null || break 2
      sleep 0.05
    done
    xdotool key Escape Escape
  done
  if kill -0 "$ide" 2>/dev/null; then
    echo "Orreryide did not end after File > Exit"; kill "$ide"; exit 1
  fi
  wait "$ide" || { echo "Orreryide ended with status $?"; cat "$program/../orreryide.log"; exit 1; }
  # Nothing moved on the toolbar, so exit writes the buttons read at start (their enabled
  # states follow the editor, so only the sections and places are compared) and the same width.
  places() { grep -v '^Enabled=' "$1"; }
  [ "$(places Buttons.ini)" = "$(places ../Buttons.before)" ] || {
    echo "Buttons.ini lost or moved buttons between start and exit"; diff ../Buttons.before Buttons.ini; exit 1; }
  cmp Splitter.ini ../Splitter.before || { echo "Splitter.ini changed between start and exit"; exit 1; }
  for file in Buttons.ini Splitter.ini; do
    [ -n "$(find "$file" -newermt 2001-01-01)" ] || { echo "$file was not written on exit"; exit 1; }
  done
  echo "Orreryide started, showed its main window and closed cleanly"
  exit 0
fi

source_program=$1
mkdir -p "$2"
shots=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -a "$source_program" "$work/program"
"$(dirname "$0")/../own_display.sh" "$0" --on-display "$work/program" "$shots"
