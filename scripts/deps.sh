#!/bin/sh
# Installs the Debian packages that building, running and testing need.
# Usage: scripts/deps.sh [test]          (as root; does nothing when all are present)
#        scripts/deps.sh --list [test]   (prints their names, one a line; installs nothing)
set -eu

list=no
if [ "${1:-}" = --list ]; then list=yes; shift; fi

PACKAGES="cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins libxcb1-dev libgl-dev
fonts-paratype fonts-dejavu-core"
if [ "${1:-}" = test ]; then
  PACKAGES="$PACKAGES clang-format libbenchmark-dev xvfb xauth openbox xdotool x11-utils"
fi
if [ "$list" = yes ]; then
  # shellcheck disable=SC2086
  printf '%s\n' $PACKAGES
  exit 0
fi

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "missing packages:$missing (run as root, or install them)" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
# shellcheck disable=SC2086
apt-get install -y -q --no-install-recommends $missing
