#!/usr/bin/env bash
# check_picture.sh -- one expected picture's test: the program's picture on the key script compared
# pixel for pixel with the stored one; on a difference the difference picture is kept in WORK_DIR.
#   check_picture.sh COMPARER PROGRAM KEYS EXPECTED_PNG WORK_DIR
set -u
compare=$1 program=$2 keys=$3 expected=$4 work=$5
here=$(dirname "$0")
bash "$here/take_picture.sh" "$program" "$keys" "$work" || exit 1
"$compare" "$expected" "$work/picture.png" "$work/difference.png" || {
  echo "if the change is intended: tests/expected/update.sh BUILD_DIR"
  exit 1
}
