# Search > File Find opens the "Find Files" window on the program folder; a word typed into
# "Containing" and Find list the files that hold it (shown in the screenshot); Cancel closes it.
start_ide
menu $MENU_SEARCH 4 # File Find
find=$(wait_window 'Find Files')
eval "$(xdotool getwindowgeometry --shell "$find")"
xdotool mousemove $((X + 220)) $((Y + 225)) click 1 # Containing
xdotool type --delay 20 'Orrery'
xdotool mousemove $((X + 245)) $((Y + 268)) click 1 # Find
sleep 2
shot found
no_error_box
xdotool mousemove $((X + 333)) $((Y + 268)) click 1 # Cancel
wait_gone 'Find Files'
exit_ide
