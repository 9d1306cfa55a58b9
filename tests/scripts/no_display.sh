#!/usr/bin/env bash
# Without a display and without a script the program says so in one line and exits with 255.
set -u
build=$1
dir=$(mktemp -d)
cd "$dir"
env -u DISPLAY -u WAYLAND_DISPLAY -u GKS_SCRIPT -u SDL_VIDEODRIVER "$build/planemotion/planemotion" \
  >out.txt 2>err.txt </dev/null
rc=$?
[ "$rc" -eq 255 ] || { echo "exit status $rc, expected 255"; cat err.txt; exit 1; }
[ "$(wc -l <err.txt)" -eq 1 ] || { echo "expected one line on standard error:"; cat err.txt; exit 1; }
grep -qi display err.txt || { echo "the line does not name the display:"; cat err.txt; exit 1; }
rm -rf "$dir"
