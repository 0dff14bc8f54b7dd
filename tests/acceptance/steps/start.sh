# Start: the main window "Orrery+", the editor window and the Code window come up, the splash
# goes away, no error box is open; File > Exit ends the program cleanly.
start_ide
shot started
for name in 'Orrery+' 'Code Editor Window' 'Code'; do
  [ -n "$(window_id "$name")" ] || fail "the \"$name\" window went away after start-up"
done
exit_ide
