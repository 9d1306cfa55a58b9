#!/usr/bin/env bash
# update.sh -- takes the expected pictures again with the programs of a build: every
# tests/expected/PROGRAM/NAME.keys gives tests/expected/PROGRAM/NAME.png.
#   tests/expected/update.sh BUILD_DIR
set -eu
[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
for keys in "$here"/*/*.keys; do
  program=$(basename "$(dirname "$keys")")
  name=$(basename "$keys" .keys)
  bash "$here/take_picture.sh" "$build/$program/$program" "$keys" "$work/$program-$name"
  cp "$work/$program-$name/picture.png" "$here/$program/$name.png"
  echo "tests/expected/$program/$name.png"
done
rm -rf "$work"
