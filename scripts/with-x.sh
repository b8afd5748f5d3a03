#!/bin/sh
# Runs a command on a private X display (Xvfb, 1280x1024, 96 dpi) with openbox
# as its window manager, then stops both.
# Usage: scripts/with-x.sh [--no-wm] COMMAND...   (--no-wm: no window manager)
set -eu

manager=yes
if [ "${1:-}" = --no-wm ]; then manager=no; shift; fi

display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 1; }

Xvfb "$display" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >/tmp/xvfb-$$.log 2>&1 &
xvfb=$!
cleanup() {
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT INT TERM

export DISPLAY="$display"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
if [ "$manager" = yes ]; then
  openbox --sm-disable >/tmp/openbox-$$.log 2>&1 &
  wm=$!
  # openbox owns the WM selection once it manages the screen.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
fi
"$@"
