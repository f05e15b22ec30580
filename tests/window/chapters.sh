#!/bin/bash
# Each chapter's first steps and each hand-over, by real pointer events, as a newcomer plays them. A rehearsal without
# a window records where every press, move and release goes; the window is then given the same, each press and each
# drop only once the game says that the pointer is on what the rehearsal pressed or dropped on, and each once the game
# has taken the one before. A third argument names the widths to play each visit at (1024 and 1366); without one, the
# visits take turns. A fourth names the only visits to play.
source tests/window/desktop.bash
widths=${3:-}
only=${4:-}

# The game is stopped while the replay gives it a press, and goes on only once the replay has to wait for it: what
# the replay reads of the game meanwhile is what it was before the press, as on a machine too busy to run the game at
# once. A replay that went on then would give the next press into what the first one set going.
stopped=false
stop_game() { kill -STOP "$pid" && stopped=true; }
go_on() { ! $stopped || kill -CONT "$pid"; stopped=false; }
eval "desktop_$(declare -f await)"
await() { "$@" || { go_on && desktop_await "$@"; }; }
eval "desktop_$(declare -f close_window)"
close_window() { go_on && desktop_close_window; }

# in_folder FOLDER SETUP [RECORDED]: plays the setup lines without a window, from a folder that holds only the
# settings, then records the rest. The window's profile is made by the same setup, closed as the rehearsal's restart
# closes it, and so starts out the same.
in_folder() {
  local folder=$work/$1 screen='' wide=false
  rm -rf "$folder" && mkdir "$folder"
  [ "$width" = 1366 ] && screen='screen 1366 768' wide=true
  echo "{\"version\": 1, \"content\": {\"wide_screen\": $wide}}" >"$folder/settings.json"
  "$curio_run" --profiles "$folder" /dev/stdin >/dev/null <<SCRIPT
seed 1
$screen
$2
${3:+record $work/presses}
${3:-launch}
SCRIPT
}

# Whether the stored profile has reached the chapter and room ("-" for none yet): the record of a progress names the
# one after the other.
stored_at() {
  [[ $2 == - ]] && grep -q "\"chapter\": \"$1\"," "$work/profiles/profile-1.json" && return
  grep -A1 "\"chapter\": \"$1\"," "$work/profiles/profile-1.json" | grep -q "\"currentroom\": \"$2\""
}

# closed_as_rehearsed STEP...: whether the save that the window's closing made has done the steps that the
# rehearsal's closing saved beyond its last save. Otherwise the window would go on from an earlier moment.
closed_as_rehearsed() {
  local step missing=()
  for step; do
    grep -A1 "^ *\"$step\": {" "$work/profiles/profile-1.json" | grep -q '"done": 1' || missing+=("$step")
  done
  ((${#missing[@]} == 0)) && return
  fail "The window closed the game before it had done ${missing[*]}, which the rehearsal had done when it restarted: \
what the pointer was on did not tell the two moments apart; let the walk before the restart settle"
}

launch() { open_window env -C "$work" "$curio" --profiles "$work/profiles" --seed 1; }

# The game counts from the left of the field, which a wide window has a margin beside.
point_at() { move_to $(($1 + (width - 1024) / 2)) "$2"; }

# told KIND: how many presses or releases the game has told of taking.
told() { grep -c "^The $1 at" "$log" || true; }

# took KIND COUNT [WHAT...]: whether the game has taken more presses or releases than COUNT. It tells of each once it
# has gone on past it, so that what the pointer is on then shows what it changed there, such as a lock.
took() { (($(told "$1") > $2)); }

# click_through WHAT...: a press and a release that the rehearsal did not make, each taken before what follows.
click_through() {
  local presses releases
  presses=$(told press) releases=$(told release)
  xdotool mousedown 1
  await took press "$presses" "$@"
  xdotool mouseup 1
  await took release "$releases" "$@"
}

# is_on X Y OBJECT: whether the pointer, brought there, is on the object.
is_on() {
  point_at "$1" "$2"
  await pointer_is "$1 $2 on *"
  pointer_is "* on $3"
}

# ready X Y OBJECT: whether the next press can go there. A press on a text that was still being written only finished
# the writing, so while the text that was pressed last is still there, it is pressed again first.
ready() {
  if [[ ${last[2]:-} == obj_int_dialog_* && ${last[2]} != "$3" ]] && is_on "${last[@]}"; then
    click_through to finish the writing on "${last[2]}"
    return 1
  fi
  is_on "$@" && return
  [[ ${last[2]:-} == obj_int_dialog_* ]] && is_on "${last[@]}" && click_through to finish the writing on "${last[2]}"
  return 1
}

# Gives the window what the rehearsal recorded.
replay() {
  local kind x y object steps presses=0 last=() held=false told taken
  launch
  while read -r kind x y object steps <&3; do
    case $kind in
      launch)
        # Closed where the rehearsal restarted: in its chapter and room, and with the pointer on what it was on there,
        # which waits out what plays there first (the film that opens a chapter).
        if ((presses > 0)); then
          await stored_at "$x" "$y"
          await pointer_is "* on $object"
          close_window
          closed_as_rehearsed $steps
          launch
        fi
        last=() ;;
      move)
        # A drag goes at the pace of a hand, and its release waits below.
        point_at "$x" "$y"
        $held || await pointer_is "$x $y on *" ;;
      down)
        # Each press is taken before the next is given: one that falls into the lock that the last one set would be
        # lost, where the rehearsal never loses one.
        await ready "$x" "$y" "$object"
        shot "$visit-$width-$((++presses))-$object"
        told=$(told press)
        stop_game
        xdotool mousedown 1
        await took press "$told" "(press $presses of the rehearsal, at $x $y on $object)"
        taken=$(grep '^The press at' "$log" | tail -n 1)
        [[ $taken == *" on $object" ]] ||
          fail "Press $presses of the rehearsal, at $x $y on $object, went to ${taken##* on } in the window"
        held=true
        last=("$x" "$y" "$object") ;;
      up)
        # A drop waits for what the rehearsal dropped it on, as a press does: into a room that is still opening, the
        # drop would be lost.
        [[ -z $object ]] || await pointer_is "$x $y on $object"
        told=$(told release)
        xdotool mouseup 1
        await took release "$told" "(the release after press $presses of the rehearsal${object:+, on $object})"
        held=false ;;
    esac
  done 3<"$work/presses"
  close_window
}

# visit NAME SETUP: the rehearsal's lines come from the input.
visit() {
  visit=$1
  local setup=$2 lines
  lines=$(cat)
  [[ -z $only || " $only " == *" $visit "* ]] || return 0
  for width in ${widths:-$next_width}; do
    in_folder rehearsed "$setup" "$lines"
    in_folder profiles "$setup"
    replay
  done
  next_width=$((next_width == 1024 ? 1366 : 1024))
}
next_width=1024

# Chapter 1 from the first logo: a new profile, a new game, the street's first finds and its first item close-up.
visit chapter1 launch <<'PLAY'
click obj_int_dialog_video_skip
click dialog_addprofile_button_center
click menu_but_play
click dialog_gamemode_button_center
click dialog_common_button_left
walk level1/street_signs
click gzz_street_bicycle
click vid_bicycle_elf_1
click obj_int_frame_subroom_button_zz_bicycle
walk level1/street until use_wirepiece
PLAY

# The visits walk the chapters' own files, never a walkthrough that leaves a chapter out with `without`: the window's
# game has every chapter, and the rehearsal must play the same ones.

# The mansion's last steps into chapter 2, continued from the menu before and after the hand-over.
visit chapter2 $'start level1\nwalk level1/chapter until get_miracletreesymbol' <<'PLAY'
restart
walk level1/chapter
restart
walk level2/greenhouse_2
walk level2/passage
PLAY

visit chapter3 $'start level1\nwalk level1/chapter\nwalk level2/chapter until get_workingglasscutter' <<'PLAY'
restart
walk level2/chapter
restart
walk level3/rm_xiaosroom until get_tubepart_3_1
PLAY

# From the first logo of a player who has won the story to the extras room.
to_the_extras_room='click obj_int_dialog_video_skip
until room rm_menu
settle
if shown wnd_dialog_common then click dialog_common_button_center
click menu_but_extra
until room rm_extra
settle'

# The red folder, brought back from the study, is dropped in the hall as the hall opens: the drop waits for the hall.
visit drop $'story won\nstart menu game\nlaunch\n'"$to_the_extras_room"$'\nwalk levelext/chapter until get_redfolder' <<'PLAY'
restart
click grm_xiaosstudy_hall
walk levelext/rm_hall_4 until see_importantdata
PLAY

# The switchboard locks its switches while one turns: one switch pressed twice in a row turns back, and the board is
# then solved as if it had not been pressed.
visit switchboard $'mode advanced\nstart level1\ncall cmn.GotoRoom(\'mg_switchboardroom\')\nsettle' <<'PLAY'
restart
click obj_switchboardroom_button_1_1
click obj_switchboardroom_button_1_1
walk level1/mg_switchboardroom
restart
PLAY

# The bonus chapter from the extras room of a player who has won the story.
visit bonus $'story won\nstart menu game\nlaunch' <<PLAY
$to_the_extras_room
click btn_extra_bonus_chapter
click dialog_gamemode_button_center
until level levelext
walk levelext/rm_cablewaystop_4 until use_elf_4_1
PLAY
