#!/usr/bin/env bash
# build.sh -- sets up, builds, and then runs a program or the tests.
#   ./build.sh run [program]   install what is missing, build, start the program in a window
#   ./build.sh test            install what is missing, build, run every test
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake ninja-build pkg-config libsdl2-dev libfreetype-dev libfontconfig-dev fonts-dejavu-core
          libpng-dev libgtest-dev libbenchmark-dev xvfb xdotool)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKG_WERROR=ON >/dev/null
  cmake --build build --parallel
}

command=${1:-run}
case "$command" in
  run)
    program=${2:-planemotion}
    install_missing
    build
    exec "build/$program/$program"
    ;;
  test)
    install_missing
    build
    cd build
    ctest --output-on-failure --parallel "$(nproc)" --timeout 600
    ;;
  *)
    echo "usage: $0 run [program] | test" >&2
    exit 2
    ;;
esac
