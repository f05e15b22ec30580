#!/bin/bash
# On a desktop of 1366 x 768 with a window manager, the window goes full screen, wide and back in the orders that a
# player tries, by the options' switches. Each time it leaves full screen it has the height that it had before, in the
# shape that the game has now, and each time it stands, frame included, in the middle of the free desktop: also once a
# panel takes the foot of the screen, and once another one along its side leaves the wide window too little room,
# there and when the game starts again. Runs on a display of that size (cmake/tests.cmake).
source tests/window/desktop.bash

# The window manager, with margins that stand for panels along the foot and the right of the screen.
desk_config=$work/desk.xml
set_panel() {
  cat >"$desk_config" <<XML
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc"><margins><bottom>$1</bottom><right>${2:-0}</right></margins></openbox_config>
XML
}
set_panel 0
openbox --config-file "$desk_config" 2>"$work/desk.log" &
helpers+=($!)
until xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; do
  kill -0 "${helpers[-1]}" 2>/dev/null || { cat "$work/desk.log"; exit 1; }
  sleep 0.02
done

# A player, and where the switches stand in the game.
"$curio_run" --profiles "$work/profiles" /dev/stdin >"$work/spots" <<'SCRIPT'
launch
until shown wnd_dialog_addprofile
click wnd_dialog_addprofile_a
click dialog_addprofile_button_center
settle
where menu_but_options
click menu_but_options
settle
where dialog_options_fullscreen
where dialog_options_widescreen
where dialog_options_button_center
SCRIPT
declare -A spots
while read -r object x y; do spots[$object]="$x $y"; done <"$work/spots"

# The inside's left, top, width and height, the frame's left, right, top and bottom, and the free desktop's left, top,
# width and height.
geometry() {
  local info
  info=$(xwininfo -id "$window") || return 1
  read -r x y w h <<<"$(awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}' <<<"$info")"
  read -r fl fr ft fb <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)"
  read -r ux uy uw uh <<<"$(xprop -root _NET_WORKAREA | sed 's/.*= //' | tr -d , | cut -d ' ' -f 1-4)"
}

# The game's width in the window's present shape.
app_width() { if $wide; then echo 1366; else echo 1024; fi; }

# press OBJECT: the pointer goes there, as the game is drawn in the window now, and presses once the game says that it
# is on the object. The switches stay where they are in the field, which a wide game widens on both sides.
press() {
  read -r gx gy <<<"${spots[$1]}"
  geometry
  read -r px py <<<"$(awk -v gx="$gx" -v gy="$gy" -v w="$w" -v h="$h" -v app="$(app_width)" 'BEGIN {
    s = w / app; if (h / 768 < s) s = h / 768
    printf "%d %d\n", (w - app * s) / 2 + (gx + (app - 1024) / 2) * s, (h - 768 * s) / 2 + gy * s }')"
  move_to $((px + 1)) "$py"
  move_to "$px" "$py"
  await pointer_is "* on $1"
  xdotool click 1
}

full_screen() {
  geometry && ((x == 0 && y == 0 && w == 1366 && h == 768))
}

# windowed HEIGHT: the window has that height (or the most that the free desktop leaves it), in the game's shape, and
# stands, frame included, in the middle of the free desktop.
windowed() {
  geometry && [[ -n $ft ]] && ((ft > 0)) || return 1
  local room=$((uh - ft - fb)) wide_room=$((uw - fl - fr)) height=$1 app
  app=$(app_width)
  ((height <= room)) || height=$room
  ((height * app <= wide_room * 768)) || height=$((wide_room * 768 / app))
  ((h == height && (w * 768 - h * app) ** 2 <= (768 * 2) ** 2)) || return 1
  local left=$((x - fl - ux)) right=$((ux + uw - x - w - fr)) top=$((y - ft - uy)) bottom=$((uy + uh - y - h - fb))
  ((left >= 0 && right >= 0 && top >= 0 && bottom >= 0 && (left - right) ** 2 <= 1 && (top - bottom) ** 2 <= 1))
}

# step SWITCH: a switch of the options, and the window's state after it; a panel that comes along the foot or the side of
# the screen; or the game closed from its options and started again.
step() {
  case $1 in
    panel)
      set_panel 40
      openbox --reconfigure
      await eval '[[ $(xprop -root _NET_WORKAREA) == *"= 0, 0, 1366, 728,"* ]]'
      return ;;
    side)
      set_panel 40 300
      openbox --reconfigure
      await eval '[[ $(xprop -root _NET_WORKAREA) == *"= 0, 0, 1066, 728,"* ]]'
      return ;;
    restart)
      # The window opens as large as the free desktop's width leaves it.
      press dialog_options_button_center
      await grep -q '"wide_screen": true' "$work/profiles/settings.json"
      close_window
      open_window "$curio" --profiles "$work/profiles"
      height=768 ;;
    full) press dialog_options_fullscreen && full=$(! $full && echo true || echo false) ;;
    wide) press dialog_options_widescreen && wide=$(! $wide && echo true || echo false) ;;
  esac
  if $full; then await full_screen; else await windowed "$height"; fi
  [ -z "$shots" ] || drawn
  shot "$order-$((++steps))-$1"
}

# drawn: the game has drawn the window as it is now, for it has seen the pointer move since.
drawn() {
  local seen
  seen=$(grep -c '^The pointer' "$log")
  xdotool mousemove_relative 1 0
  await eval '(($(grep -c "^The pointer" "$log") > seen))'
}

# menu_or_film: the pointer is on the menu's options button, or on the start's film, which gives way to a press.
menu_or_film() {
  pointer_is "* on menu_but_options" && return
  if pointer_is "* on *intro*" || pointer_is "* on *video*"; then xdotool click 1; fi
  return 1
}

# The window opens in the middle of the free desktop, and the options open from the menu.
open_window "$curio" --profiles "$work/profiles"
geometry
height=$h full=false wide=false
await windowed "$height"
shot open
read -r gx gy <<<"${spots[menu_but_options]}"
move_to $((gx * w / 1024)) $((gy * h / 768))
await menu_or_film
xdotool click 1
read -r gx gy <<<"${spots[dialog_options_fullscreen]}"
move_to $((gx * w / 1024)) $((gy * h / 768))
await pointer_is "* on dialog_options_fullscreen"

# The orders, each from a window of the game's first shape.
for order in "leave-wide full wide full wide" "wide-then-full wide full wide full" "full-and-back full full" \
  "panel panel wide full wide full" "side side wide restart"; do
  steps=0
  read -r order switches <<<"$order"
  for switch in $switches; do step "$switch"; done
done
close_window
