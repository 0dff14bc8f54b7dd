# Search > File Compare opens "Compare Files"; two files of one size that differ in three bytes
# give the rows of the differences (decimal offset, hex offset, the byte of each file in hex) and
# the summary "3 differences encountered."; a longer second file brings up the size question, and
# Yes compares the common length, which holds no difference, and the summary says so and by how
# much the second file is longer; Cancel hides the window.
printf 'mov eax, 1\r\nmov ebx, 2\r\n' >"$work/first.asm"
printf 'mov eax, 7\r\nmov ecx, 9\r\n' >"$work/second.asm"
printf 'mov eax, 1\r\nmov ebx, 2\r\nret\r\n' >"$work/longer.asm"
read_windows
start_ide

menu $MENU_SEARCH 5 # File Compare
compare=$(wait_window 'Compare Files')
geometry "$compare"
press_compare() { xdotool mousemove $((X + 413)) $((Y + 140)) click 1; }
# The rows of the results as the user reads them, cell by cell.
rows() { window_text 'Compare Files' | sed -n 's/^ *tree item: //p' | paste -sd ' ' -; }

type_over 100 50 "$work/first.asm"
type_over 100 98 "$work/second.asm"
press_compare
wait_window 'Results' >/dev/null
for caption in 'Error' 'Confirmation'; do
  [ -z "$(window_id "$caption")" ] || fail "comparing two files of one size showed a \"$caption\" box"
done
wait_text 'Results' 'label: 3 differences encountered.'
shot differences
expected='9 9h 31 37 17 11h 62 63 21 15h 32 39'
[ "$(rows)" = "$expected" ] || fail "Compare Files shows the rows \"$(rows)\" instead of \"$expected\""
xdotool key Return
wait_gone 'Results'

type_over 100 98 "$work/longer.asm"
press_compare
wait_focused 'Confirmation' >/dev/null
shot size_question
xdotool key alt+y # Yes
wait_gone 'Confirmation'
wait_window 'Results' >/dev/null
wait_text 'Results' "label: No differences in the first 24 bytes; $work/longer.asm is 5 bytes longer."
shot common_length
[ -z "$(rows)" ] || fail "comparing the common length shows the rows \"$(rows)\" where it has none"
xdotool key Return
wait_gone 'Results'
no_error_box

xdotool mousemove $((X + 325)) $((Y + 140)) click 1 # Cancel
wait_gone 'Compare Files'
exit_ide
