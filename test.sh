#!/bin/sh
# Installs what is missing, builds and runs the tests: the unit tests in an
# optimised build and again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the slow full enumerations.
set -eu
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)

scripts/build.sh build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir build-test -L unit --output-on-failure -j "$jobs"

scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DCASINO_SANITIZE=ON -DCASINO_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan -L unit --output-on-failure -j "$jobs"
# The real window, on a virtual X server.
UBSAN_OPTIONS=print_stacktrace=1 xvfb-run -a ctest --test-dir build-asan -L gui --output-on-failure -j "$jobs"

if [ "${CASINO_SKIP_SLOW:-0}" != 1 ]; then
  ctest --test-dir build-test -L slow --output-on-failure -j "$jobs"
fi
