#!/usr/bin/env bash
# A scripted run without a window: trace, picture and error log as a user of the headless mode sees them.
set -u
build=$1
dir=$(mktemp -d)
cd "$dir"
fail() { echo "$*"; exit 1; }
printf 'Down*3 Enter  # the cardioid topic\nEsc\n' >script.txt
GKS_SCRIPT=script.txt GKS_TRACE=trace.txt GKS_PNG=picture.png GKS_WIDTH=640 \
  "$build/planemotion/planemotion" </dev/null >out.txt 2>err.txt
rc=$?
[ "$rc" -eq 0 ] || fail "exit status $rc"
[ -f gkserr.dat ] || fail "no gkserr.dat"
[ -s picture.png ] || fail "no picture"
head -c 8 picture.png | od -An -c | grep -q 'P   N   G' || fail "picture.png is not a PNG"
grep -q '^GFA t=1 m=s c=15 is=1 n=4 -114,66.7778 -14,66.7778 -14,79 -114,79$' trace.txt || fail "first box missing"
[ "$(grep -c '^GRQCH' trace.txt)" -ge 5 ] || fail "too few key requests"
# every highlight drawn in exclusive-or appears twice, around its key request
[ $(( $(grep -c '^GFA t=1 m=x c=3' trace.txt) % 2 )) -eq 0 ] || fail "an odd number of highlight drawings"
rm -rf "$dir"
