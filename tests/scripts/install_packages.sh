#!/bin/bash
# scripts/install-packages against a stand-in package manager whose lock another install holds for a while: the update
# is refused twice, and an install that does not ask to wait for the lock is refused. Both must be waited out; any
# other failure must end the script at once.
set -u
cd "$(dirname "$0")/../.."
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT

cat >"$stubs/dpkg-query" <<'STUB'
#!/bin/bash
exit 1
STUB
cat >"$stubs/sudo" <<'STUB'
#!/bin/bash
exec "$@"
STUB
cat >"$stubs/sleep" <<'STUB'
#!/bin/bash
echo sleep >>"$STUB_LOG"
STUB
cat >"$stubs/apt-get" <<'STUB'
#!/bin/bash
echo "apt-get $*" >>"$STUB_LOG"
refuse() {
  echo "E: Could not get lock $1. It is held by process 4242 (apt-get)" >&2
  exit 100
}
case " $* " in
  *" update "*)
    [[ -n ${STUB_BROKEN:-} ]] && { echo "E: Failed to fetch the package lists" >&2; exit 100; }
    (($(grep -c '^apt-get update' "$STUB_LOG") > 2)) || refuse /var/lib/apt/lists/lock ;;
  *" install "*)
    [[ $* == *"DPkg::Lock::Timeout="* ]] || refuse /var/lib/dpkg/lock-frontend ;;
esac
STUB
chmod +x "$stubs"/*

fail() {
  echo "$1"
  cat "$STUB_LOG"
  exit 1
}
export STUB_LOG=$stubs/log PATH=$stubs:$PATH

scripts/install-packages xauth xdotool >"$stubs/out" 2>&1 || fail "a held lock failed the install: $(cat "$stubs/out")"
(($(grep -c '^apt-get update' "$STUB_LOG") == 3)) || fail "the update was not tried until the lock was free"
grep -q '^apt-get install .*xauth xdotool' "$STUB_LOG" || fail "nothing was installed"

: >"$STUB_LOG"
STUB_BROKEN=1 scripts/install-packages xauth >"$stubs/out" 2>&1 && fail "a failed update was reported as success"
grep -q 'Failed to fetch' "$stubs/out" || fail "the update's error was not shown"
! grep -q '^sleep' "$STUB_LOG" || fail "a failure other than the lock was waited on"
! grep -q '^apt-get install' "$STUB_LOG" || fail "an install followed a failed update"
echo "ok"
