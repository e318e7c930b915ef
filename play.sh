#!/bin/sh
# Installs what is missing, builds the casino and starts it.
set -eu
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCASINO_TESTS=OFF -DCASINO_BENCH=OFF
exec build/app/casino "$@"
