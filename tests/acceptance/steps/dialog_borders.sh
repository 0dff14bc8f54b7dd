# Under a window manager, windows with a dialog or fixed single border keep their size: the
# manager offers them neither maximising nor resizing, and a double-click on the title bar
# (openbox's maximise) leaves them as they were. Compare Files and Find Files come from the Search
# menu, Compiler Setup and Configure Tools are modal; each closes with its Cancel.
window_manager
start_ide
MENU_TOOLS=223 MENU_OPTIONS=273

allowed_actions() { xprop -id "$1" -notype _NET_WM_ALLOWED_ACTIONS 2>/dev/null; }
framed() {
  frame_extents "$1"
  [ "$FRAME_TOP" -gt 0 ] && [ -n "$(allowed_actions "$1")" ]
}
size_or_place_changed() {
  geometry "$1"
  [ "$X,$Y ${WIDTH}x$HEIGHT" != "$2" ]
}

# fixed_size <window name>: the window's frame offers no maximise or resize, and a double-click
# on its title bar changes nothing.
fixed_size() {
  local id before actions
  id=$(wait_window "$1")
  wait_until "$default_wait" "openbox framing the \"$1\" window" framed "$id"
  actions=$(allowed_actions "$id")
  case "$actions" in
    *MAXIMIZE* | *RESIZE*) fail "the \"$1\" window can be maximised or resized: $actions" ;;
  esac
  geometry "$id"
  before="$X,$Y ${WIDTH}x$HEIGHT"
  xdotool mousemove $((X + WIDTH / 2)) $((Y - FRAME_TOP / 2)) click --repeat 2 --delay 80 1
  # Moving the window afterwards shows when openbox has handled the double-click before it.
  xdotool windowmove "$id" $((X + 7)) "$Y"
  wait_until "$default_wait" "openbox moving the \"$1\" window" size_or_place_changed "$id" "$before"
  geometry "$id"
  [ "${WIDTH}x$HEIGHT" = "${before#* }" ] || fail "a double-click on the title bar sized the \"$1\" window from ${before#* } to ${WIDTH}x$HEIGHT"
  shot "$(tr -d ' ' <<<"$1")"
}

# click_in <window name> <x> <y>: a click at that place of the window's client area
click_in() {
  geometry "$(wait_window "$1")"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}

menu $MENU_SEARCH 5 # File Compare
fixed_size 'Compare Files'
click_in 'Compare Files' 325 140 # Cancel
wait_gone 'Compare Files'
menu $MENU_SEARCH 4 # File Find
fixed_size 'Find Files'
click_in 'Find Files' 333 268 # Cancel
wait_gone 'Find Files'
menu $MENU_OPTIONS 1 # Configure Assembler
fixed_size 'Compiler Setup'
click_in 'Compiler Setup' 540 28 # Cancel
wait_gone 'Compiler Setup'
menu $MENU_TOOLS 1 # Configure Tools
fixed_size 'Configure Tools'
click_in 'Configure Tools' 453 350 # Cancel
wait_gone 'Configure Tools'
no_error_box
exit_ide
