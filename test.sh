#!/bin/sh
# Installs what is missing, builds the tests optimised and with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs in that build the
# unit tests (the headless walks among them) and the tests of the real window
# under Xvfb; then builds the unit tests again optimised without sanitizers
# or assertions and runs them (all but the walks) in a shuffled order; then
# builds the slow full enumerations and long simulations alone in that tree
# (they run four to five times faster there), and runs them. A warning in the project's own code fails either
# build. Prints how long each stage took.
set -eu
cd "$(dirname "$0")"
jobs=$(nproc 2>/dev/null || echo 2)
started=$(date +%s)
stage_started=$started

# stage_done NAME: prints the time since the previous stage ended.
stage_done() {
  now=$(date +%s)
  elapsed=$((now - stage_started))
  printf '== %s: %d min %02d s\n' "$1" $((elapsed / 60)) $((elapsed % 60))
  stage_started=$now
}

scripts/install-deps.sh
stage_done "packages"

# The slow tests' tree: optimised, without sanitizers and with assertions
# off, as players build it. Its resource generator makes the sanitised
# tree's pack too (the same bytes, in a third of the time an instrumented one
# takes). Its unit test programs build at -O0 (they only drive the code).
cmake -S . -B build-slow -G Ninja -DCMAKE_BUILD_TYPE=None "-DCMAKE_CXX_FLAGS=-O2 -DNDEBUG" -DCASINO_BENCH=OFF \
  -DCASINO_UNIT_TEST_FLAGS=-O0 -DCASINO_WERROR=ON >/dev/null
cmake --build build-slow -j "$jobs" --target mkresources
stage_done "resource generator"

# The code under test at -O1, the unit test programs at -O0 (half the
# compile time, and they run quickly); -g1 gives the sanitizers' stack
# traces file and line.
scripts/build.sh build-ci -DCMAKE_BUILD_TYPE=None "-DCMAKE_CXX_FLAGS=-O1 -g1" -DCASINO_UNIT_TEST_FLAGS=-O0 \
  -DCASINO_SANITIZE=ON -DCASINO_SLOW_IN_ALL=OFF -DCASINO_BENCH=OFF -DCASINO_WERROR=ON \
  -DCASINO_MKRESOURCES="$PWD/build-slow/tools/mkresources"
stage_done "build"

export UBSAN_OPTIONS=print_stacktrace=1
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-ci -L unit --output-on-failure -j "$jobs"
stage_done "unit tests"

# The real window, on a virtual X server. The window tests leave SDL's and
# D-Bus's own allocations to them, so they choose their own leak checking.
xvfb-run -a ctest --test-dir build-ci -L gui --output-on-failure -j "$jobs"
stage_done "window tests"

# The unit tests once more in the optimised tree, each program's tests in a
# random order: what players run is what is tested, and a test that leans
# on what another left behind fails here. The generator's own check ran
# above on this same generator, and the scripted walks of the whole program
# ran above too (a walk runs once: each is its own run of the program, so
# the order of the walks changes nothing).
cmake --build build-slow -j "$jobs" --target unit_tests
stage_done "optimised unit build"
GTEST_SHUFFLE=1 ctest --test-dir build-slow -L unit -E '^(mkresources_reproducible|test_walks\.shard[0-9]+)$' \
  --output-on-failure -j "$jobs"
stage_done "optimised unit tests, shuffled"

if [ "${CASINO_SKIP_SLOW:-0}" != 1 ]; then
  cmake --build build-slow -j "$jobs" --target slow_tests
  stage_done "slow build"
  ctest --test-dir build-slow -L slow --output-on-failure -j "$jobs"
  stage_done "slow tests"
fi

total=$(($(date +%s) - started))
printf '== all: %d min %02d s\n' $((total / 60)) $((total % 60))
