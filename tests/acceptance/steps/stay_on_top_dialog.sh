# A dialog opened while a stay-on-top window shows comes up above it with the keyboard: with the
# Project Manager showing, File > New Project's wizard stands above the manager, and the name
# typed into the wizard's name field makes the project.
window_manager
start_ide

menu $MENU_VIEW 5 # Project Manager
manager=$(wait_window 'Project Manager')
shot manager
menu $MENU_FILE 2 # New Project
wizard=$(wait_focused 'Basic Assembly Program')
shot wizard
stacked_above "$wizard" "$manager" || fail "the wizard opened under the stay-on-top Project Manager"

# The name field and OK, where the wizard shows them.
geometry "$wizard"
xdotool mousemove $((X + 60)) $((Y + 34)) click 1
wait_until "$default_wait" "the wizard keeping the keyboard" has_keyboard "$wizard"
xdotool key ctrl+a BackSpace
xdotool type --delay 20 'NoScr'
xdotool mousemove $((X + 270)) $((Y + 260)) click 1
wait_file "$program/Projects/NoScr/project.ini"
shot created
exit_ide
