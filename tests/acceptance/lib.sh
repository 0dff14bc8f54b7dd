# Helpers for the acceptance steps: start the program, wait for its windows, pick menu items with
# real input events, take screenshots, and end with a clear message (killing the program) on a
# failure. Sourced by acceptance.sh with $program, $shots, $work and $step set, and
# $accessible_text (the reader of what windows show) where the build made one.

ide=""
shot_count=0

fail() {
  exec 1>&2
  echo "FAILED ($step): $*"
  import -window root "$shots/$step-failed.png" 2>/dev/null || true
  echo "windows open: $(visible_windows | tr '\n' ';')"
  [ -n "$ide" ] && kill "$ide" 2>/dev/null || true
  [ -f "$work/orreryide.log" ] && cat "$work/orreryide.log"
  exit 1
}

visible_windows() {
  local w
  for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    xdotool getwindowname "$w" 2>/dev/null || true
  done
}

# shot <name>: the whole screen as $shots/<step>-<nn>-<name>.png
shot() {
  shot_count=$((shot_count + 1))
  local file
  file=$(printf '%s/%s-%02d-%s.png' "$shots" "$step" "$shot_count" "$1")
  sleep 0.3
  import -window root "$file" || fail "no screenshot $file"
  echo "screenshot: $file"
}

# window_id <exact name>: the id of a visible window with that name, or nothing
window_id() {
  local pattern
  pattern=$(printf '%s' "$1" | sed 's/[][\\.*^$+?(){}|]/\\&/g')
  xdotool search --onlyvisible --name "^$pattern\$" 2>/dev/null | head -n 1 || true
}

# wait_window <exact name> [seconds]: the id of the window once it is visible
wait_window() {
  local name=$1 tries=$(( ${2:-10} * 20 )) id=""
  for _ in $(seq 1 "$tries"); do
    id=$(window_id "$name")
    [ -n "$id" ] && { echo "$id"; return 0; }
    [ -n "$ide" ] && ! kill -0 "$ide" 2>/dev/null && fail "Orreryide ended while waiting for \"$name\""
    sleep 0.05
  done
  fail "no \"$name\" window after ${2:-10} s"
}

# wait_focused <exact name> [seconds]: the id of the window once it is visible and has the
# keyboard, so keys sent next reach it and not the window it was opened from (on a loaded machine
# the window maps well before it takes the input focus).
wait_focused() {
  local name=$1 id tries=$(( ${2:-10} * 20 ))
  id=$(wait_window "$name" "${2:-10}")
  for _ in $(seq 1 "$tries"); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  fail "the \"$name\" window did not take the keyboard within ${2:-10} s"
}

# wait_gone <exact name> [seconds]
wait_gone() {
  local name=$1 tries=$(( ${2:-10} * 20 ))
  for _ in $(seq 1 "$tries"); do
    [ -z "$(window_id "$name")" ] && return 0
    sleep 0.05
  done
  fail "the \"$name\" window is still open after ${2:-10} s"
}

no_error_box() {
  local caption
  for caption in "Application Exception" "Error" "LoadButtonsFromIni Exception" "LoadSplitterFromIni Exception"; do
    [ -z "$(window_id "$caption")" ] || fail "a \"$caption\" window is open"
  done
}

# wait_file <path> [seconds]: waits until the file exists and has stopped growing
wait_file() {
  local file=$1 tries=$(( ${2:-10} * 20 ))
  for _ in $(seq 1 "$tries"); do
    [ -s "$file" ] && { sleep 0.3; return 0; }
    sleep 0.05
  done
  fail "no file $file after ${2:-10} s"
}

# Steps that read what windows show call this before start_ide: the accessibility bus comes up
# first, so that the program registers with it as it starts, and the program's bridge is on.
read_windows() {
  [ -x "${accessible_text:-}" ] || fail "no accessible_text reader to read the windows with"
  "$accessible_text" --start-bus >/dev/null || fail "the accessibility bus did not start"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# window_text <exact name>: what the window shows, one "role: name" line per element, indented
# by depth (nothing while no such window is readable)
window_text() { "$accessible_text" "$1" 2>/dev/null || true; }

# wait_text <exact window name> <role: name> [seconds]: waits until the window shows that element
wait_text() {
  local until=$((SECONDS + ${3:-10}))
  while [ "$SECONDS" -lt "$until" ]; do
    window_text "$1" | sed 's/^ *//' | grep -qxF -- "$2" && return 0
    [ -n "$ide" ] && ! kill -0 "$ide" 2>/dev/null && fail "Orreryide ended while waiting for \"$2\" in \"$1\""
    sleep 0.1
  done
  fail "the \"$1\" window does not show \"$2\" after ${3:-10} s; it shows: $(window_text "$1" | tr -s ' ' | tr '\n' ';')"
}

splash_windows() {
  local w
  for w in $(xdotool search --onlyvisible --name '^$' 2>/dev/null); do
    xdotool getwindowgeometry "$w" 2>/dev/null | grep -q 'Geometry: 427x273' && echo "$w"
  done
  true
}

start_ide() {
  cd "$program"
  ./Orreryide >"$work/orreryide.log" 2>&1 &
  ide=$!
  main=$(wait_window 'Orrery+' 15)
  editor=$(wait_window 'Code Editor Window')
  code=$(wait_window 'Code')
  # The splash (a frameless window without a name) goes away once the start-up check is done.
  local splash
  for _ in $(seq 1 100); do
    splash=$(splash_windows)
    [ -z "$splash" ] && break
    sleep 0.05
  done
  [ -z "$splash" ] || fail "the splash window is still open 5 s after the main window came up"
  sleep 1
  no_error_box
}

# menu <title x> <number of Down presses>: opens a main-menu title with a click and picks the
# item that many enabled items down (Qt skips separators and disabled items); "last" picks the
# last item.
menu() {
  local x=$1 downs=$2
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove $((X + x)) $((Y + 10)) click 1
  sleep 0.4
  if [ "$downs" = last ]; then
    xdotool key Up
  else
    for _ in $(seq 1 "$downs"); do xdotool key Down; done
  fi
  sleep 0.1
  xdotool key Return
  sleep 0.3
}
MENU_FILE=14 MENU_SEARCH=139 MENU_RUN=183

# Clicks into the editor's text area so that typed keys go to the active page.
focus_editor() {
  eval "$(xdotool getwindowgeometry --shell "$editor")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 3)) click 1
  sleep 0.2
}

# Ends the program through File > Exit and checks that it ended cleanly.
exit_ide() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  for _ in 1 2 3; do
    xdotool mousemove $((X + MENU_FILE)) $((Y + 10)) click 1
    sleep 0.3
    xdotool key Up Return
    for _ in $(seq 1 60); do
      kill -0 "$ide" 2>/dev/null || break 2
      sleep 0.05
    done
    xdotool key Escape Escape
  done
  kill -0 "$ide" 2>/dev/null && fail "Orreryide did not end after File > Exit"
  local status=0
  wait "$ide" || status=$?
  ide=""
  [ "$status" -eq 0 ] || fail "Orreryide ended with status $status"
}
