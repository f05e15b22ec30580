#!/bin/bash
# The real programs on a virtual display, driven by real pointer events. $1 is the path of curio.
set -euo pipefail

curio=$(realpath "$1")
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

open_window() {
  "$@" &
  pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Curio$')
  sleep 1
}

point() { xdotool mousemove --window "$window" "$@" sleep 0.3; }

# The signal reaches the game as the close button does. The program's status is the test's.
close_window() {
  kill -TERM "$pid"
  wait "$pid"
  pid=
}

echo "The game finds its assets from any folder, a newcomer's clicks make a profile, and it closes cleanly."
"$curio" --version | grep -q '^Curio [0-9]'
open_window env -C "$work" "$curio" --profiles "$work/profiles"
xdotool windowsize --sync "$window" 1024 768 sleep 1
# The intro's Skip and the name dialog's Create, until each has had its turn.
for _ in $(seq 100); do
  grep -rqs PLAYER "$work/profiles" && break
  point 955 34 click 1
  point 512 316 click 1
done
close_window
cat >"$work/return.play" <<'SCRIPT'
launch
click obj_int_dialog_video_skip
click menu_but_profile
settle
expect prop txt_dialog_profile_names_1 shown PLAYER
SCRIPT
"$(dirname "$curio")/curio-run" --profiles "$work/profiles" "$work/return.play"

echo "In a window of another size and shape, clicks and drags land where the game is drawn."
cat >"$work/attic.play" <<'SCRIPT'
start attic
settle
window
settle
expect done get_key
expect done use_key
SCRIPT
open_window "$(dirname "$curio")/curio-run" "$work/attic.play"
# Half the size, with a bar of 100 pixels on either side.
xdotool windowsize --sync "$window" 712 384 sleep 1
point 200 100 click 1 sleep 3
point 261 350 mousedown 1
point 300 200
point 450 100 sleep 0.5 mouseup 1 sleep 0.5
close_window
