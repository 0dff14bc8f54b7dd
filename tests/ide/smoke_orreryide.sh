#!/bin/bash
# Starts the real Orreryide under a virtual X server from a fresh copy of the program folder,
# waits for its main window, checks that no error box came up, takes a screenshot and closes the
# program through File > Exit; both toolbar files are then written again, unchanged.
#   smoke_orreryide.sh <program folder> <screenshot folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = "--on-display" ]; then
  program=$2 shots=$3 work=$4 step=smoke
  # shellcheck source=../acceptance/lib.sh
  source "$here/../acceptance/lib.sh"
  cp "$program/Buttons.ini" "$work/Buttons.before"
  cp "$program/Splitter.ini" "$work/Splitter.before"
  # Aged, so that the files written on exit show as new.
  touch -d '2000-01-01' "$program/Buttons.ini" "$program/Splitter.ini"

  start_ide
  [ -z "$(window_id 'Orrery Configuration')" ] || fail "the configuration dialog is open at start-up"
  shot started
  exit_ide

  # Nothing moved on the toolbar, so exit writes the buttons read at start (their enabled
  # states follow the editor, so only the sections and places are compared) and the same width.
  places() { grep -v '^Enabled=' "$1"; }
  [ "$(places "$program/Buttons.ini")" = "$(places "$work/Buttons.before")" ] || {
    diff "$work/Buttons.before" "$program/Buttons.ini" || true; fail "Buttons.ini lost or moved buttons between start and exit"; }
  cmp "$program/Splitter.ini" "$work/Splitter.before" || fail "Splitter.ini changed between start and exit"
  for file in Buttons.ini Splitter.ini; do
    [ -n "$(find "$program/$file" -newermt 2001-01-01)" ] || fail "$file was not written on exit"
  done
  echo "Orreryide started, showed its main window and closed cleanly"
  exit 0
fi

mkdir -p "$2"
shots=$(cd "$2" && pwd)
rm -f "$shots"/smoke-*.png
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -a "$1" "$work/program"
"$here/../own_display.sh" "$0" --on-display "$work/program" "$shots" "$work"
