# Two editor windows under a window manager: after View > New Editor Window and typing there, the
# main window's File > Save As saves that window's page, not the first window's; at File > Exit
# the save question about its page brings that window back in front of the first one, which the
# user had clicked into last.
window_manager
start_ide

# editor_windows: the ids of the visible "Code Editor Window" windows
editor_windows() { xdotool search --onlyvisible --name '^Code Editor Window$' 2>/dev/null | sort || true; }
first=$editor
[ "$(editor_windows | wc -l)" -eq 1 ] || fail "more than one editor window at start"
two_editor_windows() { [ "$(editor_windows | wc -l)" -eq 2 ]; }

menu $MENU_VIEW 6 # New Editor Window
wait_until "$default_wait" "a second editor window showing" two_editor_windows
second=$(editor_windows | grep -vx "$first")
shot second_window

# click_into <window id>: a click into the window's text area, so that typed keys go to its page
click_into() {
  geometry "$1"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 3)) click 1
  wait_until "$default_wait" "window $1 having the keyboard" has_keyboard "$1"
}
click_into "$second"
xdotool type --delay 20 '; typed in the second window'
shot typed

menu $MENU_FILE 7 # Save As...
wait_focused 'Save As' >/dev/null
xdotool type --delay 20 "$work/second.asm"
xdotool key Return
wait_gone 'Save As'
expected=$(printf '; typed in the second window' | od -c)
saved() { [ -f "$work/second.asm" ] && [ "$(od -c "$work/second.asm")" = "$expected" ]; }
for _ in $(seq 1 100); do saved && break; sleep 0.05; done
saved || { od -c "$work/second.asm" 2>/dev/null || true; fail "File > Save As did not save the page of the window worked in"; }
shot saved

# The second window's page is modified again; the user then works in the first window.
click_into "$second"
xdotool key ctrl+End
xdotool type --delay 20 ' more'
# The second window lies exactly over the first: the user brings the first one back as with
# Alt+Tab.
xdotool windowactivate "$first"
wait_until "$default_wait" "the first editor window having the keyboard" has_keyboard "$first"
shot first_in_front

stacked_above "$first" "$second" || fail "the first editor window is not in front after a click into it"

menu $MENU_FILE last # Exit
wait_focused 'Confirmation' >/dev/null
shot question
stacked_above "$second" "$first" || fail "the save question about the second window's page left that window behind the first"
xdotool key Escape # Cancel
wait_gone 'Confirmation'
kill -0 "$ide" 2>/dev/null || fail "Orreryide ended although the save question was cancelled"

menu $MENU_FILE last
wait_focused 'Confirmation' >/dev/null
xdotool key alt+n # No
expect_ended "No in the save question"
[ "$(od -c "$work/second.asm")" = "$expected" ] || fail "No in the save question changed the saved file"
