#!/usr/bin/env bash
# sanitize_build.sh -- configures and builds the programs with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build directory of their own, for the random-input run, with
# asserts kept on (the build type's NDEBUG left out).
#   sanitize_build.sh SOURCE_DIR BUILD_DIR GENERATOR CXX_COMPILER PROGRAM...
set -eu
source_dir=$1 build_dir=$2 generator=$3 compiler=$4
shift 4
# GCC's "undefined" leaves out the conversion of a NaN or too large a float to an integer (a pixel,
# an index), which is undefined all the same; it is added here.
extra="-fsanitize=float-cast-overflow -fno-sanitize-recover=float-cast-overflow"
cmake -S "$source_dir" -B "$build_dir" -G "$generator" -DCMAKE_CXX_COMPILER="$compiler" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" -DKG_SANITIZE=ON -DKG_TESTS=OFF -DKG_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$extra" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=float-cast-overflow" >/dev/null
cmake --build "$build_dir" --target "$@"
