# Helpers for the acceptance steps: start the program, wait for its windows, pick menu items with
# real input events, take screenshots, and end with a clear message (killing the program) on a
# failure. A step about behaviour under a window manager calls window_manager first; steps place
# the mouse by the geometry helper, which is right with and without one. Sourced by acceptance.sh
# with $program, $shots, $work and $step set, and $accessible_text (the reader of what windows
# show) where the build made one.

ide=""
wm=""
# How long a wait for a window, a file or a text lasts unless the step says: long enough for a
# sanitizer build on a loaded machine, and a wait that is met ends at once.
default_wait=30
shot_count=0

# The window manager a step started goes with the step, whichever way it ends.
end_window_manager() {
  [ -z "$wm" ] || { kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true; }
  wm=""
}
trap end_window_manager EXIT

# skip <reason>: the step cannot run on this machine; ctest reports it as skipped with the reason.
skip() {
  echo "SKIPPED ($step): $*"
  exit 77
}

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
  local name=$1 tries=$(( ${2:-$default_wait} * 20 )) id=""
  for _ in $(seq 1 "$tries"); do
    id=$(window_id "$name")
    [ -n "$id" ] && { echo "$id"; return 0; }
    [ -n "$ide" ] && ! kill -0 "$ide" 2>/dev/null && fail "Orreryide ended while waiting for \"$name\""
    sleep 0.05
  done
  fail "no \"$name\" window after ${2:-$default_wait} s"
}

# wait_focused <exact name> [seconds]: the id of the window once it is visible and has the
# keyboard, so keys sent next reach it and not the window it was opened from (on a loaded machine
# the window maps well before it takes the input focus).
wait_focused() {
  local name=$1 id tries=$(( ${2:-$default_wait} * 20 ))
  id=$(wait_window "$name" "${2:-$default_wait}")
  for _ in $(seq 1 "$tries"); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  fail "the \"$name\" window did not take the keyboard within ${2:-$default_wait} s"
}

# wait_gone <exact name> [seconds]
wait_gone() {
  local name=$1 tries=$(( ${2:-$default_wait} * 20 ))
  for _ in $(seq 1 "$tries"); do
    [ -z "$(window_id "$name")" ] && return 0
    sleep 0.05
  done
  fail "the \"$name\" window is still open after ${2:-$default_wait} s"
}

no_error_box() {
  local caption
  for caption in "Application Exception" "Error" "LoadButtonsFromIni Exception" "LoadSplitterFromIni Exception"; do
    [ -z "$(window_id "$caption")" ] || fail "a \"$caption\" window is open"
  done
}

# wait_file <path> [seconds]: waits until the file exists and has stopped growing
wait_file() {
  local file=$1 tries=$(( ${2:-$default_wait} * 20 ))
  for _ in $(seq 1 "$tries"); do
    [ -s "$file" ] && { sleep 0.3; return 0; }
    sleep 0.05
  done
  fail "no file $file after ${2:-$default_wait} s"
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
  local until=$((SECONDS + ${3:-$default_wait}))
  while [ "$SECONDS" -lt "$until" ]; do
    window_text "$1" | sed 's/^ *//' | grep -qxF -- "$2" && return 0
    [ -n "$ide" ] && ! kill -0 "$ide" 2>/dev/null && fail "Orreryide ended while waiting for \"$2\" in \"$1\""
    sleep 0.1
  done
  fail "the \"$1\" window does not show \"$2\" after ${3:-$default_wait} s; it shows: $(window_text "$1" | tr -s ' ' | tr '\n' ';')"
}

# wait_until <seconds> <what is awaited> <command...>: runs the command until it succeeds, and
# fails the step saying what did not happen once the time is up. Steps wait for conditions this
# way, never for a fixed time, so that a loaded machine only makes them slower. The text is
# expanded again when the time is up, so a '$(...)' in single quotes (and no double quotes)
# tells the state at that moment.
wait_until() {
  local seconds=$1 what=$2 until
  shift 2
  until=$((SECONDS + seconds))
  while ! "$@"; do
    [ "$SECONDS" -lt "$until" ] || fail "$(eval "echo \"$what\"") did not happen within $seconds s"
    [ -n "$ide" ] && ! kill -0 "$ide" 2>/dev/null && fail "Orreryide ended while waiting until $what"
    sleep 0.05
  done
}

# True once a window manager has announced itself on the root window (its check window names
# itself as the manager), which it does after it has taken over the screen's windows.
window_manager_running() {
  local check
  check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # *//p')
  [ -n "$check" ] && xprop -id "$check" -notype _NET_WM_NAME 2>/dev/null | grep -q '= "'
}

# Steps about behaviour under a window manager call this before start_ide: openbox runs on the
# step's display (its settings, caches and log inside the step's folder) and the step goes on
# once it manages windows. Without openbox on the machine the step is skipped.
window_manager() {
  command -v openbox >/dev/null || skip "openbox is not installed, so there is no window manager to run under"
  mkdir -p "$work/openbox/config" "$work/openbox/cache" "$work/openbox/data"
  XDG_CONFIG_HOME="$work/openbox/config" XDG_CACHE_HOME="$work/openbox/cache" XDG_DATA_HOME="$work/openbox/data" \
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm=$!
  local until=$((SECONDS + 20))
  until window_manager_running; do
    kill -0 "$wm" 2>/dev/null || { cat "$work/openbox.log"; wm=""; fail "openbox ended before it managed the screen"; }
    [ "$SECONDS" -lt "$until" ] || fail "openbox did not manage the screen within 20 s"
    sleep 0.05
  done
}

# frame_extents <window id>: sets FRAME_LEFT, FRAME_RIGHT, FRAME_TOP and FRAME_BOTTOM to the
# widths of the frame the window manager draws around the window (all 0 without one).
frame_extents() {
  local extents
  extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^_NET_FRAME_EXTENTS = //p' | tr -d ' ')
  [ -n "$extents" ] || extents=0,0,0,0
  IFS=, read -r FRAME_LEFT FRAME_RIGHT FRAME_TOP FRAME_BOTTOM <<<"$extents"
}

# geometry <window id>: sets X, Y, WIDTH and HEIGHT to the window's client area on the screen
# and FRAME_X, FRAME_Y, FRAME_WIDTH and FRAME_HEIGHT to the outer edges of its frame. (xdotool's
# own geometry counts a window manager's frame offset twice, so it is read from xwininfo.)
geometry() {
  local info
  info=$(xwininfo -id "$1" 2>/dev/null) || fail "window $1 is gone"
  X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
  HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
  frame_extents "$1"
  FRAME_X=$((X - FRAME_LEFT)) FRAME_Y=$((Y - FRAME_TOP))
  FRAME_WIDTH=$((WIDTH + FRAME_LEFT + FRAME_RIGHT)) FRAME_HEIGHT=$((HEIGHT + FRAME_TOP + FRAME_BOTTOM))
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
  main=$(wait_window 'Orrery+')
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
  geometry "$main"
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
MENU_FILE=14 MENU_VIEW=91 MENU_SEARCH=139 MENU_RUN=183

# type_over <x> <y> <text>: clicks into the edit at that place of the window last measured with
# geometry and types the text over what it holds.
type_over() {
  xdotool mousemove $((X + $1)) $((Y + $2)) click 1
  xdotool key ctrl+a
  xdotool type --delay 10 "$3"
}

# Clicks into the editor's text area so that typed keys go to the active page.
focus_editor() {
  geometry "$editor"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 3)) click 1
  # Keys sent before the window has the keyboard go to the window that had it (a dialog that has
  # just closed, on a loaded machine).
  wait_until "$default_wait" "the editor window taking the keyboard" has_keyboard "$editor"
  sleep 0.2
}

# Ends the program through File > Exit and checks that it ended cleanly.
exit_ide() {
  geometry "$main"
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
  expect_ended "File > Exit" 0
}

# expect_ended <after what> [<seconds>]: waits up to the given time (default_wait) for the program to end,
# then checks that it ended cleanly.
expect_ended() {
  for _ in $(seq 1 $((${2:-$default_wait} * 20))); do
    kill -0 "$ide" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$ide" 2>/dev/null && fail "Orreryide did not end after $1"
  local status=0
  wait "$ide" || status=$?
  ide=""
  [ "$status" -eq 0 ] || fail "Orreryide ended with status $status"
}

# has_keyboard <window id>: true while that window has the input focus
has_keyboard() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# stacked_above <upper id> <lower id>: true when the window manager stacks the first window above
# the second (its stacking list runs from the bottom to the top)
stacked_above() {
  local order upper lower
  order=$(xprop -root -notype _NET_CLIENT_LIST_STACKING | sed 's/^[^#]*# //; s/, */\n/g')
  upper=$(grep -nix "$(printf '0x%x' "$1")" <<<"$order" | cut -d: -f1)
  lower=$(grep -nix "$(printf '0x%x' "$2")" <<<"$order" | cut -d: -f1)
  [ -n "$upper" ] && [ -n "$lower" ] && [ "$upper" -gt "$lower" ]
}
