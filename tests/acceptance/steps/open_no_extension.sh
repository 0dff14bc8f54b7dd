# A file without an extension opens as typed in the Open dialog: the Makefile that Run > Make uses
# gets a page of its own instead of "Makefile.asm File not found".
mkdir -p "$work/proj1"
printf 'all:\n\techo built\n' >"$work/proj1/Makefile"
start_ide

menu $MENU_FILE 4 # Open...
wait_focused 'Open File' >/dev/null
xdotool type --delay 20 "$work/proj1/Makefile"
xdotool key Return
wait_gone 'Open File'
shot opened
no_error_box

# The page is the file's: saving it after an edit writes the Makefile, and no Makefile.asm appears.
focus_editor
xdotool key ctrl+End
xdotool type --delay 20 '# edited'
xdotool key ctrl+s
edited() { grep -q '# edited' "$work/proj1/Makefile"; }
wait_until "$default_wait" "saving the Makefile's page into the Makefile" edited
[ ! -e "$work/proj1/Makefile.asm" ] || fail "a Makefile.asm was made"
no_error_box
exit_ide
