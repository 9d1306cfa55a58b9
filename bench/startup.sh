#!/usr/bin/env bash
# startup.sh BUILD_DIR -- time from the start of planemotion to its first menu, headless: the
# median of 21 runs of a script that leaves at once (start, first menu drawn, Esc, close).
set -eu
build=$1
dir=$(mktemp -d)
cd "$dir"
echo Esc >script.txt
times=()
for _ in $(seq 21); do
  start=$(date +%s%N)
  GKS_SCRIPT=script.txt "$build/planemotion/planemotion" >/dev/null
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000 )))
done
printf '%s\n' "${times[@]}" | sort -n | sed -n 11p | awk '{ printf "start-up to the first menu and out: median %.1f ms\n", $1 / 1000 }'
rm -rf "$dir"
