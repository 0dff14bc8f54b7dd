# Under a window manager a modal box opens above the window it belongs to, with the keyboard:
# with the stay-on-top Project Manager and Add Data windows open, each File Compare brings up its
# "Results" box tied to the compare window and above it and both of them, Return closes it, and
# the compare window has the keyboard again.
printf 'mov eax, 1\r\n' >"$work/first.asm"
printf 'mov eax, 2\r\n' >"$work/second.asm"
window_manager
start_ide

menu $MENU_VIEW 5 # Project Manager
manager=$(wait_window 'Project Manager')
geometry "$manager"
xdotool mousemove $((X + 100)) $((Y + 12)) click 1 # the Global Data tab
sleep 0.5
xdotool mousemove $((X + 330)) $((Y + 48)) click 1 # Add Data
add_data=$(wait_window 'Add Data Type')
shot stay_on_top_windows

menu $MENU_SEARCH 5 # File Compare
compare=$(wait_focused 'Compare Files')
geometry "$compare"
type_over 100 50 "$work/first.asm"
type_over 100 98 "$work/second.asm"

for round in 1 2 3; do
  xdotool mousemove $((X + 413)) $((Y + 140)) click 1 # Compare
  results=$(wait_focused 'Results')
  # The window manager keeps a box above the window it is transient for.
  owner=$(xprop -id "$results" -notype WM_TRANSIENT_FOR | sed -n 's/.*window id # *//p')
  [ -n "$owner" ] && [ "$((owner))" -eq "$compare" ] ||
    fail "compare $round: the Results box is not tied to the compare window (WM_TRANSIENT_FOR ${owner:-none})"
  for window in "$compare" "$manager" "$add_data"; do
    stacked_above "$results" "$window" ||
      fail "compare $round: the Results box opened under \"$(xdotool getwindowname "$window")\""
  done
  shot "results_$round"
  xdotool key Return
  wait_gone 'Results'
  wait_until "$default_wait" "the compare window taking the keyboard back after compare $round" has_keyboard "$compare"
done
no_error_box
exit_ide
