# Search > File Compare opens "Compare Files"; two files of one size that differ in three bytes
# give the list of the differences and the "Results" summary (both in the screenshot); a longer
# second file brings up the size question, and Yes compares the common length to a "Results"
# summary again; Cancel hides the window.
printf 'mov eax, 1\r\nmov ebx, 2\r\n' >"$work/first.asm"
printf 'mov eax, 7\r\nmov ecx, 9\r\n' >"$work/second.asm"
printf 'mov eax, 1\r\nmov ebx, 2\r\nret\r\n' >"$work/longer.asm"
start_ide

menu $MENU_SEARCH 5 # File Compare
compare=$(wait_window 'Compare Files')
eval "$(xdotool getwindowgeometry --shell "$compare")"
# type_path <edit top> <path>: types the path over the text of the edit at that height.
type_path() {
  xdotool mousemove $((X + 100)) $((Y + $1)) click 1
  xdotool key ctrl+a
  xdotool type --delay 10 "$2"
}
press_compare() { xdotool mousemove $((X + 413)) $((Y + 140)) click 1; }

type_path 50 "$work/first.asm"
type_path 98 "$work/second.asm"
press_compare
wait_window 'Results' >/dev/null
for caption in 'Error' 'Confirmation'; do
  [ -z "$(window_id "$caption")" ] || fail "comparing two files of one size showed a \"$caption\" box"
done
shot differences
xdotool key Return
wait_gone 'Results'

type_path 98 "$work/longer.asm"
press_compare
wait_window 'Confirmation' >/dev/null
shot size_question
xdotool key alt+y # Yes
wait_gone 'Confirmation'
wait_window 'Results' >/dev/null
shot common_length
xdotool key Return
wait_gone 'Results'
no_error_box

xdotool mousemove $((X + 325)) $((Y + 140)) click 1 # Cancel
wait_gone 'Compare Files'
exit_ide
