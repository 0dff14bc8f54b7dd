# Save As proposes the page's own file: after a Save As of one page to main.rtf, Save As on the
# other page and two Returns save that page to its own file and leave main.rtf alone; No to
# replacing another file goes back to the save dialog.
printf 'mov eax, 1\r\n' >"$work/main.asm"
printf 'mov ebx, 2\r\n' >"$work/other.asm"
start_ide

open_file() {
  menu $MENU_FILE 4 # Open...
  wait_focused 'Open File' >/dev/null
  xdotool type --delay 20 "$1"
  xdotool key Return
  wait_gone 'Open File'
}

# Save As through its key in the editor window: the main menu's item moves as Save is enabled
# and disabled.
save_as() {
  focus_editor
  xdotool key ctrl+shift+s
}

open_file "$work/main.asm"
save_as
wait_focused 'Save As' >/dev/null
xdotool key ctrl+a
xdotool type --delay 20 "$work/main.rtf"
xdotool key Return
wait_gone 'Save As'
wait_file "$work/main.rtf"
cp "$work/main.rtf" "$work/main.rtf.before"

open_file "$work/other.asm"
focus_editor
xdotool key ctrl+End
xdotool type --delay 20 'nop'
save_as
wait_focused 'Save As' >/dev/null
shot proposed
xdotool key Return
wait_gone 'Save As'
saved_other() { grep -q 'nop' "$work/other.asm"; }
wait_until "$default_wait" "saving other.asm under the name Save As proposed" saved_other
[ -z "$(window_id 'Confirmation')" ] || fail "Save As on other.asm proposed a file that already exists"
cmp -s "$work/main.rtf" "$work/main.rtf.before" || fail "Save As on other.asm wrote main.rtf"

# No to replacing main.rtf brings the dialog back.
save_as
wait_focused 'Save As' >/dev/null
xdotool key ctrl+a
xdotool type --delay 20 "$work/main.rtf"
xdotool key Return
wait_focused 'Confirmation' >/dev/null
shot replace
xdotool key alt+n # No
wait_gone 'Confirmation'
wait_focused 'Save As' >/dev/null
shot back
xdotool key Escape
wait_gone 'Save As'
cmp -s "$work/main.rtf" "$work/main.rtf.before" || fail "No to replacing main.rtf changed it"
no_error_box
exit_ide
