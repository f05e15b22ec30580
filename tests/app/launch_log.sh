#!/bin/bash
# What the launch finds as it first reads the saves, such as a list of players that it sets aside, is logged as every
# later line is, in its place: by the script runner ($1), for `expect log`, and by each game given after it with
# --verbose, before the menu loads.
set -u
runner=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A damaged list, which the launch sets aside as it reads it from its copy.
damaged_list() {
  rm -rf "$work/profiles" && mkdir "$work/profiles"
  echo '{ not json' >"$work/profiles/profiles.json"
  echo '{"version": 1, "content": {"current": "Ann", "profiles": [{"name": "Ann", "number": 1}]}}' \
    >"$work/profiles/profiles-copy.json"
  echo '{"version": 1, "content": {}}' >"$work/profiles/profile-1.json"
}
line='setting profiles.json aside'

damaged_list
printf 'launch\nexpect log %s\n' "$line" >"$work/launch.play"
"$runner" --profiles "$work/profiles" "$work/launch.play" || { echo "$runner logged no '$line'"; exit 1; }

for game in "$@"; do
  damaged_list
  rm -f "$work/log"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --verbose --profiles "$work/profiles" 2>"$work/log" &
  pid=$!
  # The menu's load comes after the first reading of the saves, whatever the machine's speed.
  until grep -qs 'MenuLoad: ' "$work/log"; do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  kill $pid 2>/dev/null
  wait $pid 2>/dev/null
  grep -qs 'MenuLoad: ' "$work/log" || { echo "$game did not load the menu:"; cat "$work/log"; exit 1; }
  if ! sed '/MenuLoad: /q' "$work/log" | grep -qs "error: $line"; then
    echo "$game logged no '$line' at the launch:"
    cat "$work/log"
    exit 1
  fi
done
exit 0
