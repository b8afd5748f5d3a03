#!/bin/sh
# Runs a command on a private X display (Xvfb, 1280x1024, 96 dpi) with openbox
# as its window manager, then stops both. Xvfb takes a free display itself.
# When Xvfb or openbox exits or is not up within WITH_X_TIMEOUT seconds (10),
# prints its output and fails without running the command. Exits with the
# command's status; leaves no files behind.
# Usage: scripts/with-x.sh [--no-wm] COMMAND...   (--no-wm: no window manager)
set -eu

manager=yes
if [ "${1:-}" = --no-wm ]; then manager=no; shift; fi
if [ $# -eq 0 ]; then
  echo "usage: $0 [--no-wm] COMMAND..." >&2
  exit 2
fi
limit=${WITH_X_TIMEOUT:-10}

tmp="" xvfb="" wm=""
stop() {
  set +e
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  [ -n "$tmp" ] && rm -rf "$tmp"
}
trap 'status=$?; stop; exit "$status"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
tmp=$(mktemp -d "${TMPDIR:-/tmp}/with-x.XXXXXX")

# fail LOG REASON: the reason, then what the server printed.
fail() {
  echo "with-x.sh: $2; its output:" >&2
  cat "$1" >&2
  exit 1
}

# await NAME PID LOG CHECK...: returns once CHECK succeeds; fails when PID has
# exited or the time is up.
await() {
  name=$1 pid=$2 log=$3
  shift 3
  left=$((limit * 20))
  until "$@"; do
    if ! kill -0 "$pid" 2>/dev/null; then
      rc=0
      wait "$pid" || rc=$?
      fail "$log" "$name exited with status $rc before it was up"
    fi
    left=$((left - 1))
    [ "$left" -gt 0 ] || fail "$log" "$name was not up within $limit s"
    sleep 0.05
  done
}

# Xvfb writes the number of the display it took once it accepts clients.
xvfb_up() {
  read -r n <"$tmp/display" || return 1
  case $n in '' | *[!0-9]*) return 1 ;; esac
  DISPLAY=":$n" timeout 5 xdpyinfo >/dev/null 2>&1
}

# openbox names its check window on the root once it manages the screen.
openbox_up() {
  timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

: >"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
await Xvfb "$xvfb" "$tmp/xvfb.log" xvfb_up
export DISPLAY=":$n"

if [ "$manager" = yes ]; then
  openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
  wm=$!
  await openbox "$wm" "$tmp/openbox.log" openbox_up
fi

status=0
"$@" || status=$?
exit "$status"
