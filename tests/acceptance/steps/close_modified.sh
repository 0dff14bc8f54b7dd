# Close with a modified page: File > Exit asks whether to save it; Cancel keeps the program open,
# No ends it without touching the file; Buttons.ini and Splitter.ini are both written again on the
# way out, whole, and with nothing moved they say what they said before.
printf 'mov eax, 1 ; one\r\n' >"$work/kept.asm"
cp "$program/Buttons.ini" "$work/Buttons.before"
cp "$program/Splitter.ini" "$work/Splitter.before"
touch -d '2000-01-01' "$program/Buttons.ini" "$program/Splitter.ini"
start_ide

menu $MENU_FILE 4 # Open...
wait_focused 'Open File' >/dev/null
xdotool type --delay 20 "$work/kept.asm"
xdotool key Return
wait_gone 'Open File'
focus_editor
xdotool key ctrl+End
xdotool type --delay 20 'nop'

menu $MENU_FILE last # Exit
wait_focused 'Confirmation' >/dev/null
shot prompt
xdotool key Escape # Cancel
wait_gone 'Confirmation'
sleep 0.5
kill -0 "$ide" 2>/dev/null || fail "Orreryide ended although the save prompt was cancelled"
[ -n "$(window_id 'Orrery+')" ] || fail "the main window closed although the save prompt was cancelled"
shot cancelled

menu $MENU_FILE last
wait_focused 'Confirmation' >/dev/null
xdotool key alt+n # No
expect_ended "No in the save prompt" 5

[ "$(od -c "$work/kept.asm")" = "$(printf 'mov eax, 1 ; one\r\n' | od -c)" ] || fail "No in the save prompt changed the file"
for file in Buttons.ini Splitter.ini; do
  [ "$program/$file" -nt "$work/kept.asm" ] || fail "$file was not written on exit"
done
# The toolbar did not move, so the same buttons with the same keys in the same places and the same
# splitter width are written; only the buttons' enabled states may differ, as they follow the
# editor's commands.
places() { sed 's/^Enabled=[01]\(\r\?\)$/Enabled=0 or 1\1/' "$1"; }
[ "$(places "$program/Buttons.ini")" = "$(places "$work/Buttons.before")" ] || {
  diff "$work/Buttons.before" "$program/Buttons.ini" || true; fail "Buttons.ini lost or moved buttons on exit"; }
cmp "$program/Splitter.ini" "$work/Splitter.before" || fail "Splitter.ini changed on exit"
