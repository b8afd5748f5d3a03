#!/bin/sh
# scripts/with-x.sh with stand-ins for Xvfb and openbox that fail or never come
# up, and with the real ones. A failing server must stop the run before the
# command, with the server's own words on stderr; every run stops the servers
# it started and leaves no files behind.
# Usage: tst_with_x.sh PATH/TO/with-x.sh
set -eu
script=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/tst_with_x.XXXXXX")
trap 'rm -rf "$work"' EXIT

# stand_in KIND NAME: prints a stand-in for NAME that notes its process id, then
# "real" runs the installed program, "fails" complains like a server that
# cannot start and exits, "hangs" says something and then never comes up.
stand_in() {
  printf '#!/bin/sh\necho $$ >>"%s/pids"\n' "$work"
  case $1 in
    real) printf 'exec "%s" "$@"\n' "$(command -v "$2")" ;;
    fails) printf 'echo "Fatal server error: %s stand-in cannot start" >&2\nexit 1\n' "$2" ;;
    hangs) printf 'echo "%s stand-in: never up"\nexec sleep 600\n' "$2" ;;
  esac
}

failed=0
bad() {
  echo "FAIL $name: $*"
  failed=1 this=1
}

# The command marks that it ran, then exits 3 when it reaches its display.
# "fail" expects a non-zero status and no command run; a number expects that
# status from the command.
while read -r name option xvfb openbox expect message; do
  rm -rf "${work:?}/bin" "$work/tmp" "$work/ran" "$work/pids"
  mkdir "$work/bin" "$work/tmp"
  stand_in "$xvfb" Xvfb >"$work/bin/Xvfb"
  stand_in "$openbox" openbox >"$work/bin/openbox"
  chmod +x "$work/bin/Xvfb" "$work/bin/openbox"
  limit=10
  case "$xvfb $openbox" in *hangs*) limit=2 ;; esac
  set --
  [ "$option" = - ] || set -- "$option"

  ls -A /tmp >"$work/before"
  PATH="$work/bin:$PATH" TMPDIR="$work/tmp" WITH_X_TIMEOUT=$limit \
    sh "$script" "$@" sh -c 'touch "$1"; xdpyinfo >/dev/null 2>&1 || exit 9; exit 3' - "$work/ran" \
    >/dev/null 2>"$work/err" &
  pid=$!
  rc=0
  wait "$pid" || rc=$?
  ls -A /tmp >"$work/after"

  this=0
  if [ "$expect" = fail ]; then
    [ "$rc" -ne 0 ] || bad "exit status 0, expected a failure"
    [ ! -e "$work/ran" ] || bad "the command was run"
  else
    [ "$rc" -eq "$expect" ] || bad "exit status $rc, expected $expect"
    [ -e "$work/ran" ] || bad "the command was not run"
  fi
  [ "$message" = - ] || grep -qF "$message" "$work/err" || bad "\"$message\" not on stderr"
  [ -z "$(ls -A "$work/tmp")" ] || bad "left in TMPDIR: $(ls -A "$work/tmp" | tr '\n' ' ')"
  left=$(sort "$work/before" "$work/before" "$work/after" | uniq -u | grep -E "(^|[^0-9])$pid([^0-9]|$)" || true)
  [ -z "$left" ] || bad "left in /tmp: $(echo "$left" | tr '\n' ' ')"
  for server in $(cat "$work/pids" 2>/dev/null); do
    ! kill -0 "$server" 2>/dev/null || bad "a server is still running: $(ps -o args= -p "$server")"
  done
  if [ "$this" = 0 ]; then echo "ok   $name"; else sed 's/^/  stderr: /' "$work/err"; fi
done <<'EOF'
xvfb-fails     -        fails  real   fail  Fatal server error: Xvfb stand-in cannot start
xvfb-hangs     -        hangs  real   fail  Xvfb stand-in: never up
openbox-fails  -        real   fails  fail  Fatal server error: openbox stand-in cannot start
openbox-hangs  -        real   hangs  fail  openbox stand-in: never up
both-up        -        real   real   3     -
no-wm          --no-wm  real   fails  3     -
EOF
exit "$failed"
