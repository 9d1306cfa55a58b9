#!/usr/bin/env bash
# sanitize_build.sh -- configures and builds the programs with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build directory of their own, for the random-input run.
#   sanitize_build.sh SOURCE_DIR BUILD_DIR GENERATOR CXX_COMPILER PROGRAM...
set -eu
source_dir=$1 build_dir=$2 generator=$3 compiler=$4
shift 4
cmake -S "$source_dir" -B "$build_dir" -G "$generator" -DCMAKE_CXX_COMPILER="$compiler" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKG_SANITIZE=ON -DKG_TESTS=OFF -DKG_BENCH=OFF >/dev/null
cmake --build "$build_dir" --target "$@"
