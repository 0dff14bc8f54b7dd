# Under a window manager: the main window's frame stands at the top left corner and the frames of
# the Code and editor windows begin below it; Toolbar and Component Palette off and on again give
# back the main window as it was, with room for the whole strip; No Whistles shrinks the main
# window to its menu bar with the editor window maximised right below it, and leaving No Whistles
# gives the height back.
window_manager
start_ide
MENU_VIEW=93
STRIP_HEIGHT=73

# frame_gap <upper window> <lower window>: how far the lower window's frame begins below the
# upper one's (negative where it reaches under it)
frame_gap() {
  geometry "$1"
  local upper_bottom=$((FRAME_Y + FRAME_HEIGHT))
  geometry "$2"
  echo $((FRAME_Y - upper_bottom))
}
below_main() { [ "$(frame_gap "$main" "$1")" -ge 0 ]; }
right_below_main() { local gap; gap=$(frame_gap "$main" "$1"); [ "$gap" -ge 0 ] && [ "$gap" -le 1 ]; }
main_height() { geometry "$main"; echo "$HEIGHT"; }
main_height_is() { [ "$(main_height)" -eq "$1" ]; }
main_height_at_most() { [ "$(main_height)" -le "$1" ]; }
placement() {
  local w
  for w in "$main" "$code" "$editor"; do
    geometry "$w"
    printf '%s frame %s,%s %sx%s; ' "$(xdotool getwindowname "$w")" "$FRAME_X" "$FRAME_Y" "$FRAME_WIDTH" "$FRAME_HEIGHT"
  done
}

frame_extents "$main"
[ "$FRAME_TOP" -gt 0 ] || fail "openbox draws no frame around the main window"
wait_until "$default_wait" 'the Code window frame beginning below the main window frame ($(placement))' below_main "$code"
wait_until "$default_wait" 'the editor window frame beginning below the main window frame ($(placement))' below_main "$editor"
geometry "$main"
[ "$FRAME_X" -eq 0 ] && [ "$FRAME_Y" -eq 0 ] || fail "the main window's frame stands at $FRAME_X,$FRAME_Y instead of 0,0"
full=$HEIGHT
shot placed

# With Toolbar and Component Palette off the main window is its menu bar alone (one sizing, no
# animation); on again, they give back the main window as it was, with room for the whole strip.
menu $MENU_VIEW 3 # Toolbar off
menu $MENU_VIEW 4 # Component Palette off
wait_until "$default_wait" 'Toolbar and Component Palette off shrinking the main window (it is $(main_height) px)' \
  main_height_at_most $((full - STRIP_HEIGHT / 2))
menu_bar=$(main_height)
[ "$full" -ge $((menu_bar + STRIP_HEIGHT)) ] ||
  fail "the main window's $full px leave less than the ${STRIP_HEIGHT}-px strip below its $menu_bar-px menu bar"
shot strip_off
menu $MENU_VIEW 3 # Toolbar on
menu $MENU_VIEW 4 # Component Palette on
wait_until "$default_wait" 'Toolbar and Component Palette on giving the main window its '$full' px back (it is $(main_height) px)' \
  main_height_is "$full"
geometry "$main"
[ "$FRAME_Y" -eq 0 ] || fail "the main window came back with its frame at $FRAME_Y instead of 0"
shot strip_back

# No Whistles shrinks the main window pixel by pixel to its menu bar and maximises the editor
# window below it; leaving No Whistles grows it back.
menu $MENU_VIEW 7 # No Whistles
wait_until "$default_wait" 'No Whistles shrinking the main window from '$full' px to its '$menu_bar'-px menu bar (it is $(main_height) px)' \
  main_height_is "$menu_bar"
wait_until "$default_wait" 'the maximised editor window standing right below the main window ($(placement))' right_below_main "$editor"
wait_gone 'Code'
shot no_whistles

menu $MENU_VIEW 7 # No Whistles again
wait_until "$default_wait" 'leaving No Whistles giving the main window its '$full' px back (it is $(main_height) px)' main_height_is "$full"
code=$(wait_window 'Code')
wait_until "$default_wait" 'the editor window frame beginning below the main window frame ($(placement))' below_main "$editor"
shot whistles_back
no_error_box
exit_ide
