#!/usr/bin/env bash
# build.sh -- sets up, builds, and then runs a program or the tests.
#   ./build.sh run [program]   install what is missing, build, start the program in a window
#   ./build.sh test            install what is missing, build with gcc (build/) and with clang
#                              (build-clang/), warnings as errors on both, run every test of both
#   KG_JOBS=N limits the parallel build and test jobs (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")"
jobs=${KG_JOBS:-$(nproc)}

packages=(g++ cmake ninja-build pkg-config libsdl2-dev libfreetype-dev libfontconfig-dev fonts-dejavu-core
          libpng-dev libgtest-dev libbenchmark-dev xvfb xdotool)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

# build DIR [CMAKE_OPTION...]
build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" --parallel "$jobs"
}

run_tests() {
  (cd "$1" && ctest --output-on-failure --parallel "$jobs" --timeout 600)
}

command=${1:-run}
case "$command" in
  run)
    program=${2:-planemotion}
    install_missing "${packages[@]}"
    # A newer compiler's new warning must not keep anyone from starting a program.
    build build -DKG_WERROR=OFF
    exec "build/$program/$program"
    ;;
  test)
    install_missing "${packages[@]}" clang
    build build -DKG_WERROR=ON
    # The random-input run under the sanitizers runs once, in the gcc build.
    build build-clang -DKG_WERROR=ON -DCMAKE_CXX_COMPILER=clang++ -DKG_RANDOM_INPUT=OFF
    status=0
    echo "== gcc (build/)"
    run_tests build || status=1
    echo "== clang (build-clang/)"
    run_tests build-clang || status=1
    exit $status
    ;;
  *)
    echo "usage: $0 run [program] | test" >&2
    exit 2
    ;;
esac
