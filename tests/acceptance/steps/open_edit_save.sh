# Open a .asm file through File > Open and the open dialog, type a line at its top, save it
# through File > Save: the file on disk holds both lines with CR LF line ends.
printf 'mov eax, 1 ; one\r\n' >"$work/first.asm"
start_ide

menu $MENU_FILE 4 # Open...
dialog=$(wait_focused 'Open File')
xdotool type --delay 20 "$work/first.asm"
xdotool key Return
wait_gone 'Open File'
shot opened

focus_editor
xdotool key ctrl+Home
xdotool type --delay 20 'push ebx ; two'
xdotool key Return
shot typed

menu $MENU_FILE 6 # Save
expected=$(printf 'push ebx ; two\r\nmov eax, 1 ; one\r\n' | od -c)
for _ in $(seq 1 100); do
  [ "$(od -c "$work/first.asm")" = "$expected" ] && break
  sleep 0.05
done
[ "$(od -c "$work/first.asm")" = "$expected" ] || {
  echo "expected:"; echo "$expected"; echo "on disk:"; od -c "$work/first.asm"
  fail "File > Save did not write the edited page"; }
shot saved
no_error_box
exit_ide
