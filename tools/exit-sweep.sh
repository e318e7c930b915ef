#!/bin/sh
# Ends every game's scripted round at every moment of the exit matrix, each
# way out (the test set runs only each row's first moments):
#   tools/exit-sweep.sh [BUILD_DIR] [ROW]
# BUILD_DIR (a tree with its tests built, e.g. build-slow after ./test.sh)
# defaults to build-slow; ROW (a game's row name) narrows it.
set -eu
build="${1:-build-slow}"
row="${2:-*}"
CASINO_EXIT_SWEEP=all ALSOFT_DRIVERS=null exec "$build/tests/gui/test_walks" \
  "--gtest_filter=Games/ExitMatrixSlow.EveryWayOutPaysWhatTheRoundDecided/$row"
