#!/bin/sh
# Installs the Debian packages the casino needs to build, test and run,
# skipping those already present.
set -eu

PACKAGES="build-essential cmake ninja-build pkg-config git
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libfreetype-dev libogg-dev libvorbis-dev
  libopenal-dev libalut-dev libsdl2-dev
  libgl-dev libgl1-mesa-dri libglu1-mesa-dev
  libcairo2-dev fonts-dejavu-core libespeak-ng-dev espeak-ng-data xvfb xauth"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "These packages are missing and this user cannot install them:$missing" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
