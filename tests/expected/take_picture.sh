#!/usr/bin/env bash
# take_picture.sh -- runs a program headless on the key script of an expected picture, at the
# expected pictures' width, in a work directory of its own; the script's "shot picture.png"
# leaves the picture there.
#   take_picture.sh PROGRAM KEYS WORK_DIR
set -u
program=$1 keys=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
GKS_SCRIPT=$keys GKS_TRACE=trace.txt GKS_WIDTH=640 "$program" </dev/null >out.txt 2>err.txt
rc=$?
if [ "$rc" -ne 0 ]; then
  echo "$program ended with status $rc on $keys (see $work)"
  exit 1
fi
if [ ! -s picture.png ]; then
  echo "$keys took no picture (it needs \"shot picture.png\")"
  exit 1
fi
