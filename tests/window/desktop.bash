# What the tests on a virtual display share. Their first argument is the path of curio; a second one names a folder
# for screenshots. They go by what the game logs, never by the clock, so a busy machine only makes them slower.
set -euo pipefail

curio=$(realpath "$1")
curio_run=$(dirname "$curio")/curio-run
shots=${2:-}
work=$(mktemp -d)
log=$work/log
pid=
helpers=() # what a test starts beside the game, such as a window manager
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null; ((${#helpers[@]} == 0)) || kill "${helpers[@]}"; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

fail() {
  echo "$1. The log ends:"
  tail -n 40 "$log"
  exit 1
}

# await COMMAND...: repeats it until it succeeds, for as long as the game runs. Only ctest's limit on the test's time
# ends a wait that never succeeds, and that gives no word, so a wait that does not succeed at once says first what it
# waits on: the last of these lines names the one that ran out the time.
await() {
  local said=false
  until "$@"; do
    kill -0 "$pid" 2>/dev/null || fail "The game has ended before: $*"
    $said || echo "Waiting on: $*"
    said=true
    sleep 0.02
  done
}

open_window() {
  : >"$log"
  "$@" --verbose 2>>"$log" &
  pid=$!
  await grep -q '^The first frame' "$log"
  window=$(xdotool search --sync --onlyvisible --name '^Curio$')
}

# The signal reaches the game as the close button does.
close_window() {
  kill -TERM "$pid"
  wait "$pid" || fail "The game has closed with status $?"
  pid=
  ! grep -q '^error' "$log" || fail "$(grep '^error' "$log")"
}

# Whether the game last saw the pointer as the pattern "X Y on OBJECT" says.
pointer_is() { [[ $(grep '^The pointer' "$log" | tail -n 1) == "The pointer is at "$1 ]]; }

move_to() { xdotool mousemove --window "$window" "$1" "$2"; }

shot() { [ -z "$shots" ] || import -window root "$shots/$1.png"; }
