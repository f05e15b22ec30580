#!/bin/bash
# Under a limit on the size of files (ulimit -f), a save that would pass it fails as one on a full disk does: each
# program given ($1 plays scripts, the others are the game's windows) goes on, logs the failure and keeps what it had.
set -u
runner=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A listed profile whose file cannot be read: the launch sets it aside and saves the defaults at once, which are far
# larger than the limit, while the list is not. The menu tells of the damage first.
folder_with_a_damaged_profile() {
  rm -rf "$work/profiles" && mkdir "$work/profiles"
  local list='{"version": 1, "content": {"current": "Ann", "profiles": [{"name": "Ann", "number": 1}]}}'
  echo "$list" >"$work/profiles/profiles.json"
  echo "$list" >"$work/profiles/profiles-copy.json"
  echo '{ not json' >"$work/profiles/profile-1.json"
}
limit_blocks=1

folder_with_a_damaged_profile
cat >"$work/menu.play" <<'SCRIPT'
launch
until room rm_menu
settle
expect prop txt_dialog_common text str_dialog_common_corrupt
click dialog_common_button_center
settle
expect prop txt_dialog_common text str_dialog_common_cannotsave
SCRIPT
(ulimit -f $limit_blocks && "$runner" --profiles "$work/profiles" "$work/menu.play")
status=$?
[ $status = 0 ] || { echo "$runner ended with $status under the limit"; exit 1; }
[ "$(cat "$work/profiles/profile-1.json.damaged-1")" = '{ not json' ] || { echo "$runner lost the damaged file"; exit 1; }

for game in "$@"; do
  folder_with_a_damaged_profile
  # What the game before wrote must not pass for this one's words, before this one has opened the file.
  rm -f "$work/errors"
  (ulimit -f $limit_blocks && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec "$game" --profiles "$work/profiles") \
    2>"$work/errors" &
  pid=$!
  # Until it says so or ends, however long a busy machine makes that take: only a hang meets ctest's limit on the test.
  until grep -qs 'cannot save' "$work/errors"; do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  if ! kill -0 $pid 2>/dev/null; then
    wait $pid
    echo "$game ended with $? under the limit:"
    cat "$work/errors"
    exit 1
  fi
  kill $pid
  wait $pid
  grep -qs 'cannot save' "$work/errors" || { echo "$game did not say that it cannot save"; exit 1; }
done
