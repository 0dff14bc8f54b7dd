# Search > File Find opens the "Find Files" window on the program folder; a word typed into
# "Containing" and Find list the files that hold it, each followed by the offsets it was found at,
# and no other file; Cancel closes it.
printf 'start:\r\n  call Zanzibar\r\n' >"$program/caller.asm" # "Zanzibar" at 15
printf 'Zanzibar: ret\r\n' >"$program/callee.asm"
printf 'start:\r\n  ret\r\n' >"$program/other.asm"
read_windows
start_ide
menu $MENU_SEARCH 4 # File Find
find=$(wait_window 'Find Files')
geometry "$find"
xdotool mousemove $((X + 220)) $((Y + 225)) click 1 # Containing
xdotool type --delay 20 'Zanzibar'
xdotool mousemove $((X + 245)) $((Y + 268)) click 1 # Find
folder=$(cd "$program" && pwd -P)
wait_text 'Find Files' "list item: $folder/caller.asm"
wait_text 'Find Files' 'push button: Find'
shot found
no_error_box
# The results list as the user reads it: each file with its offsets on one line, in name order.
listed=$(window_text 'Find Files' | sed -n 's/^ *list item: //p' |
  awk -v folder="$folder/" 'index($0, folder) == 1 { if (file) print file; file = $0; next }
                            file && /^    Found at: / { file = file " |" $0 } END { if (file) print file }' | sort)
expected="$folder/callee.asm |    Found at: 0h
$folder/caller.asm |    Found at: Fh"
[ "$listed" = "$expected" ] || fail "Find Files lists \"$listed\" instead of \"$expected\""
xdotool mousemove $((X + 333)) $((Y + 268)) click 1 # Cancel
wait_gone 'Find Files'
exit_ide
