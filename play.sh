#!/bin/sh
# Installs what is missing, builds the casino and starts it.
set -eu
# The build runs in the clone: a relative path given to casino names a file
# or folder from where the caller stands, so it is made absolute first.
here=$(pwd)
n=$#
while [ "$n" -gt 0 ]; do
  arg=$1
  shift
  n=$((n - 1))
  set -- "$@" "$arg"
  case "$arg" in
    --data | --user | --input | --screenshot)
      if [ "$n" -gt 0 ]; then
        value=$1
        shift
        n=$((n - 1))
        case "$value" in
          /* | "") ;;
          *) value="$here/$value" ;;
        esac
        set -- "$@" "$value"
      fi
      ;;
  esac
done
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCASINO_TESTS=OFF -DCASINO_BENCH=OFF
exec build/app/casino "$@"
