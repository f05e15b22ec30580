#!/bin/bash
# A newcomer's first two visits to the real game, by real pointer events.
source tests/window/desktop.bash

item=inv_dovesymbol
first_visit=(
  obj_int_dialog_video_skip dialog_addprofile_button_center menu_but_play dialog_gamemode_button_center
  dialog_common_button_left obj_street_clk_see_signs obj_int_dialog_task obj_int_tutorial_buttons_left
  obj_int_tutorial_buttons_left gzz_street_switchboard obj_int_tutorial_buttons_left spr_switchboard_dovesymbol
)
second_visit=(obj_int_dialog_video_skip menu_but_play spr_dialog_playchoice_std_button_play)

# Plays a visit without a window, to learn where things are. Prints "OBJECT X Y" for each, the item last.
rehearse() {
  {
    echo launch
    for object in "$@"; do printf 'until pressable %s\nwait 2\nwhere %s\nclick %s\nwait 1\n' "$object"{,,}; done
    printf 'settle\nwhere %s\nlaunch\n' "$item"
  } >"$work/rehearsal.play"
  "$curio_run" --profiles "$work/rehearsed" "$work/rehearsal.play"
}

is_at() {
  move_to "$2" "$3"
  await pointer_is "$2 $3 on *"
  pointer_is "* on $1"
}

# Clicks the first of the controls that is there now. Succeeds once none is and the item is in the bar.
take_a_turn() {
  for spot in "${spots[@]:0:${#spots[@]}-1}"; do
    if is_at $spot; then
      shot "$visit-${spot// /-}"
      xdotool click 1
      return 1
    fi
  done
  is_at ${spots[-1]}
}

play() {
  visit=$1
  rehearse "${@:2}" >"$work/spots"
  mapfile -t spots <"$work/spots"
  open_window env -C "$work" "$curio" --profiles "$work/profiles" --seed 1 # from any folder it finds its assets
  await take_a_turn
  shot "$visit-end"
  close_window
}

"$curio" --version | grep -q '^Curio [0-9]'
play first "${first_visit[@]}"
play second "${second_visit[@]}"

"$curio_run" --profiles "$work/profiles" /dev/stdin <<SCRIPT
restart
expect saved see_tutorial.state.no 0
expect saved see_tutorial.state.pages.tutorial_page_3.shown 1
expect holds $item
SCRIPT
