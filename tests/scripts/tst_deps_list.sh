#!/bin/sh
# scripts/deps.sh --list [test]: prints package names, one a line, and installs
# nothing, also for a user who is not root and has none of them installed.
# Usage: tst_deps_list.sh PATH/TO/deps.sh
set -eu
script=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/tst_deps_list.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Stand-ins: not root, nothing installed, and an apt-get that leaves a mark.
mkdir "$work/bin"
printf '#!/bin/sh\necho 1000\n' >"$work/bin/id"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\ntouch "%s/apt-get-ran"\nexit 1\n' "$work" >"$work/bin/apt-get"
chmod +x "$work/bin/"*

failed=0
for set in plain test; do
  arg=""
  [ "$set" = plain ] || arg=$set
  label="--list${arg:+ $arg}"
  rc=0
  # shellcheck disable=SC2086
  PATH="$work/bin:$PATH" sh "$script" --list $arg >"$work/$set" 2>"$work/err" || rc=$?
  [ "$rc" -eq 0 ] || { echo "FAIL $label: exit status $rc"; failed=1; }
  [ ! -s "$work/err" ] || { echo "FAIL $label: wrote to stderr: $(cat "$work/err")"; failed=1; }
  if grep -qvx '[a-z0-9][a-z0-9+.-]*' "$work/$set"; then
    echo "FAIL $label: not one package name a line:"
    cat "$work/$set"
    failed=1
  fi
  [ -s "$work/$set" ] || { echo "FAIL $label: printed nothing"; failed=1; }
done
[ ! -e "$work/apt-get-ran" ] || { echo "FAIL: apt-get was run"; failed=1; }

# The test set holds the build set and the tools of scripts/with-x.sh.
for p in $(cat "$work/plain") xvfb openbox x11-utils; do
  grep -qx "$p" "$work/test" || { echo "FAIL --list test: no $p"; failed=1; }
done
[ "$failed" = 1 ] || echo "ok"
exit "$failed"
