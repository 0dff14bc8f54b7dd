# A Windows-1252 file that is given characters Windows-1252 cannot store: File > Save asks before
# saving; No keeps the file as it was and the page modified, Yes saves the page as UTF-8.
printf '; caf\xe9 cr\xe8me\r\n' >"$work/latin.asm"
start_ide

menu $MENU_FILE 4 # Open...
wait_focused 'Open File' >/dev/null
xdotool type --delay 20 "$work/latin.asm"
xdotool key Return
wait_gone 'Open File'

focus_editor
xdotool key ctrl+Home
xdotool type --delay 40 '; arrow → check ✓'
xdotool key Return
shot typed

xdotool key ctrl+s
wait_focused 'Confirmation' >/dev/null
shot asked
xdotool key alt+n # No
wait_gone 'Confirmation'
[ "$(od -c "$work/latin.asm")" = "$(printf '; caf\xe9 cr\xe8me\r\n' | od -c)" ] ||
  fail "No to saving as UTF-8 changed the file: $(od -c "$work/latin.asm")"

focus_editor
xdotool key ctrl+s
wait_focused 'Confirmation' >/dev/null
xdotool key alt+y # Yes
wait_gone 'Confirmation'
# xdotool can drop a character it types through a remapped key on a loaded machine, so the check
# asks for what Yes must give whatever arrived: the old line in UTF-8, a typed character outside
# Windows-1252 kept, and no "?" in its place.
utf8() {
  LC_ALL=C grep -q $'; caf\xc3\xa9 cr\xc3\xa8me\r$' "$work/latin.asm" &&
    LC_ALL=C grep -q -e $'\xe2\x86\x92' -e $'\xe2\x9c\x93' "$work/latin.asm" &&
    ! LC_ALL=C grep -q '?' "$work/latin.asm"
}
wait_until "$default_wait" "saving the page as UTF-8 after Yes" utf8
shot saved
no_error_box
exit_ide
