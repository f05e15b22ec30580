#!/bin/bash
# In a window of another size and shape, clicks and drags land where the game is drawn.
source tests/window/desktop.bash

cat >"$work/attic.play" <<'SCRIPT'
start attic
settle
window
settle
expect done get_key
expect done use_key
SCRIPT

# point X Y PATTERN. The pointer is nudged, since the same pixel means another place once the window has changed.
point() {
  move_to $(($1 + 1)) "$2"
  move_to "$1" "$2"
  pointer_is "$3"
}

open_window "$curio_run" "$work/attic.play"
# Half the size, with a bar of 100 pixels on either side.
xdotool windowsize --sync "$window" 712 384
await point 200 100 "201 201 on spr_attic_key"
xdotool click 1
await point 261 350 "* on inv_key"
xdotool mousedown 1
await point 450 100 "701 201 on *"
shot resized
xdotool mouseup 1
await point 450 200 "701 401 on *"
close_window
