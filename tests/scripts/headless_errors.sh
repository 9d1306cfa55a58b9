#!/usr/bin/env bash
# Headless runs with bad scripts, bad settings and outputs that cannot be written: each ends with
# its exit status and one line naming the cause, and no output is left half-written under its name.
# Full and read-only disks are small tmpfs mounts made inside a private user and mount namespace
# (`unshare -rm`, no root needed and nothing left mounted); where namespaces are not allowed,
# /dev/full stands for the full disk and a directory without write permission for the read-only one.
set -u
self=$(realpath "$0")
build=$1
prog=$build/planemotion/planemotion
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A run in bounded memory (where the program is not built with a sanitizer, which reserves more)
# and time, so that a regression cannot take the machine's memory or hang the test.
memory_limit=400000
grep -q __asan_init "$prog" 2>/dev/null && memory_limit=unlimited
run_bounded() {  # VAR=VALUE...
  (ulimit -v "$memory_limit" && exec timeout 30 env "$@" "$prog" </dev/null >out.txt 2>err.txt)
}

# One case: the name, the expected status, a pattern the one line of standard error must match,
# and the environment of the run. The script is script.txt unless GKS_SCRIPT is given.
check() {
  local name=$1 status=$2 pattern=$3
  shift 3
  run_bounded GKS_SCRIPT=script.txt "$@"
  local rc=$?
  [ "$rc" -eq "$status" ] || fail "$name: exit status $rc, expected $status: $(head -c 300 err.txt)"
  [ "$(wc -l <err.txt)" -eq 1 ] || fail "$name: expected one line on standard error, got: $(head -c 600 err.txt)"
  [ "$(wc -c <err.txt)" -le 300 ] || fail "$name: the message is $(wc -c <err.txt) bytes long"
  grep -qE "$pattern" err.txt || fail "$name: message '$(head -c 300 err.txt)' does not match '$pattern'"
}
no_partial_files() {  # directory...
  local left
  left=$(find "$@" -name '*.part-*' 2>/dev/null)
  [ -z "$left" ] || fail "temporary files left: $left"
}
escaped() { printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g'; }
is_png() { head -c 8 "$1" 2>/dev/null | od -An -c | grep -q 'P   N   G'; }

# Everything that follows -- the mounted cases -- runs inside the namespace.
if [ "${2:-}" = "--mounts" ]; then
  cd "$3"
  mkdir -p full ro part
  mount -t tmpfs -o size=64k none full || exit 10
  mount -t tmpfs -o size=64k none part || exit 10
  mount -t tmpfs -o ro,size=64k none ro || exit 10
  printf 'Esc\n' >script.txt
  printf 'old picture\n' >full/picture.png
  dd if=/dev/zero of=full/filler bs=4k count=64 2>/dev/null  # fills the disk
  check "GKS_PNG onto a full disk" 4 "^gks: cannot write the picture full/picture\.png: No space left on device$" \
    GKS_PNG=full/picture.png
  [ "$(cat full/picture.png)" = "old picture" ] || fail "the old picture under the name was not kept whole"
  check "trace onto a full disk" 4 "^gks: cannot write the trace full/trace\.txt: No space left on device$" \
    GKS_TRACE=full/trace.txt
  [ ! -e full/trace.txt ] || fail "a truncated trace is left on the full disk"
  printf 'shot full/shot.png Esc\n' >script.txt
  check "shot onto a full disk" 4 "^gks: script script\.txt, line 1: cannot write the shot full/shot\.png: No space left on device$"
  [ ! -e full/shot.png ] || fail "a truncated shot is left on the full disk"
  printf 'Esc\n' >script.txt
  check "GKS_PNG into a read-only directory" 4 "^gks: cannot write the picture ro/picture\.png: Read-only file system$" \
    GKS_PNG=ro/picture.png
  check "trace into a read-only directory" 4 "^gks: cannot write the trace ro/trace\.txt: Read-only file system$" \
    GKS_TRACE=ro/trace.txt
  printf 'shot ro/shot.png Esc\n' >script.txt
  check "shot into a read-only directory" 4 "^gks: script script\.txt, line 1: cannot write the shot ro/shot\.png: Read-only file system$"
  # A disk with 8 KB free: the picture (about 10 KB) and the trace (about 16 KB) begin to be written.
  dd if=/dev/zero of=part/filler bs=4k count=14 2>/dev/null
  printf 'Down*3 Enter Esc Down*3 Enter Esc Down*3 Enter Esc Esc\n' >script.txt
  run_bounded GKS_SCRIPT=script.txt GKS_PNG=part/picture.png GKS_TRACE=part/trace.txt
  rc=$?
  [ "$rc" -eq 4 ] || fail "nearly full disk: exit status $rc"
  grep -qx "gks: cannot write the picture part/picture.png: No space left on device" err.txt &&
    grep -qx "gks: cannot write the trace part/trace.txt: No space left on device" err.txt ||
    fail "nearly full disk: $(cat err.txt)"
  [ ! -e part/picture.png ] && [ ! -e part/trace.txt ] || fail "a truncated output is left on the nearly full disk"
  no_partial_files full ro part
  exit "$((failures > 0))"
fi

dir=$(mktemp -d)
cd "$dir"

# --- Scripts: each error has status 3 and names the file, the line and the word ---
printf 'Esc' >esc.txt
repeat30() { for _ in $(seq 30); do printf '%s ' "$1"; done; }
printf 'Esc %s\n' "$(repeat30 'Right*9999999')" >script.txt
check "thirty large repeats" 3 \
  "^gks: script script\.txt, line 1: the repeat count in 'Right\*9999999' is not a whole number from 0 to 1000000$"
printf 'Esc %s\n' "$(repeat30 'Right*1000000')" >script.txt
run_bounded GKS_SCRIPT=script.txt
rc=$?
[ "$rc" -eq 0 ] || fail "thirty repeats of 1000000 after Esc in bounded memory: exit status $rc: $(cat err.txt)"

check "/dev/zero as the script" 3 "^gks: script /dev/zero: is a device, not a regular file$" GKS_SCRIPT=/dev/zero
mkdir adir
check "a directory as the script" 3 "^gks: script adir: is a directory, not a regular file$" GKS_SCRIPT=adir
mkfifo apipe
check "a pipe as the script" 3 "^gks: script apipe: is a pipe, not a regular file$" GKS_SCRIPT=apipe
check "a missing script" 3 "^gks: script missing\.txt: No such file or directory$" GKS_SCRIPT=missing.txt
printf 'Sideways\n' >huge.txt
truncate -s 50M huge.txt  # fails at its first word, and is not read at all
check "a script over 16 MB" 3 "^gks: script huge\.txt: is larger than 16 MB$" GKS_SCRIPT=huge.txt
while read -r text line word; do
  printf "$text" >script.txt
  check "script '$text'" 3 "^gks: script script\.txt, line $line: .*'$word'( |$)"
done <<'EOF'
Down\npick\tnan\tnan 2 nan
Down\n\npick\tinf\t-inf 3 inf
pick\t1e308\t-1e308 1 1e308
pick\t1\t-1e39 1 -1e39
pickndc\t0.5\tnan 1 nan
Down\nRight*1000001 2 Right\*1000001
Down\nSideways 2 Sideways
EOF
printf 'Down\nx\001\033y\000z Esc\n' >script.txt
check "control and NUL bytes in a word" 3 "^gks: script script\.txt, line 2: unknown key 'x\\\\x01\\\\x1by\\\\x00z'$"
{ printf 'Up\n'; head -c 1000000 /dev/zero | tr '\0' 'w'; } >script.txt
check "a word of 1 MB" 3 "^gks: script script\.txt, line 2: unknown key 'w{40}\.\.\.'$"

# --- GKS_WIDTH: a whole number from 16 to 8192, or status 2 before anything is drawn ---
for width in abc 0 -5 1 15 8193 100000 "" 640px " 640" +640 4294967396; do
  check "GKS_WIDTH '$width'" 2 "^gks: GKS_WIDTH '$(escaped "$width")' is not a whole number of pixels from 16 to 8192$" \
    GKS_SCRIPT=esc.txt GKS_WIDTH="$width" GKS_TRACE=width-trace.txt GKS_PNG=width.png
  [ ! -e width-trace.txt ] && [ ! -e width.png ] || fail "GKS_WIDTH '$width': an output was written"
  [ ! -s out.txt ] || fail "GKS_WIDTH '$width': the program started"
done
for width in 16 640 8192; do
  GKS_SCRIPT=esc.txt GKS_WIDTH=$width "$prog" </dev/null >out.txt 2>err.txt || fail "GKS_WIDTH $width refused"
done

# --- Outputs: status 4 and one line naming the file and the cause; the run goes on ---
printf 'Esc\n' >script.txt
check "GKS_PNG into a missing directory" 4 "^gks: cannot write the picture nodir/picture\.png: No such file or directory$" \
  GKS_PNG=nodir/picture.png
check "trace into a missing directory" 4 "^gks: cannot write the trace nodir/trace\.txt: No such file or directory$" \
  GKS_TRACE=nodir/trace.txt GKS_PNG=after-lost-trace.png
is_png after-lost-trace.png || fail "a trace that cannot be opened stopped the run before its picture"
check "GKS_PNG onto a directory" 4 "^gks: cannot write the picture adir: Is a directory$" GKS_PNG=adir
check "trace onto /dev/full" 4 "^gks: cannot write the trace /dev/full: No space left on device$" GKS_TRACE=/dev/full
check "GKS_PNG onto /dev/full" 4 "^gks: cannot write the picture /dev/full: No space left on device$" GKS_PNG=/dev/full
printf 'shot nodir/a.png\nshot adir\nshot later.png Esc\n' >script.txt
env GKS_SCRIPT=script.txt "$prog" </dev/null >out.txt 2>err.txt
rc=$?
[ "$rc" -eq 4 ] || fail "shots: exit status $rc"
grep -qx "gks: script script.txt, line 1: cannot write the shot nodir/a.png: No such file or directory" err.txt ||
  fail "shot into a missing directory: $(cat err.txt)"
grep -qx "gks: script script.txt, line 2: cannot write the shot adir: Is a directory" err.txt ||
  fail "shot onto a directory: $(cat err.txt)"
is_png later.png || fail "the run did not go on to the shot after the lost ones"
# A whole run leaves its files under their names and nothing beside them.
printf 'shot good-shot.png Esc\n' >script.txt
GKS_SCRIPT=script.txt GKS_TRACE=good-trace.txt GKS_PNG=good.png "$prog" </dev/null >out.txt 2>err.txt ||
  fail "a sound run with outputs failed: $(cat err.txt)"
is_png good.png && is_png good-shot.png && grep -q '^GRQCH' good-trace.txt || fail "a sound run's outputs are missing"
ln -s good.png link.png
GKS_SCRIPT=esc.txt GKS_PNG=link.png "$prog" </dev/null >out.txt 2>err.txt || fail "GKS_PNG through a link failed"
[ -L link.png ] || fail "GKS_PNG through a symbolic link replaced the link"
no_partial_files .

# --- Full and read-only disks ---
if unshare -rm true 2>/dev/null; then
  unshare -rm bash "$self" "$build" --mounts "$dir"
  rc=$?
  [ "$rc" -eq 10 ] && echo "note: tmpfs cannot be mounted here; the mounted cases were skipped"
  [ "$rc" -eq 0 ] || [ "$rc" -eq 10 ] || fail "the full and read-only disk cases"
else
  echo "note: no user namespaces here: /dev/full stands for the full disk"
  if [ "$(id -u)" -ne 0 ]; then
    mkdir rodir && chmod 555 rodir
    printf 'Esc\n' >script.txt
    check "GKS_PNG into a read-only directory" 4 "^gks: cannot write the picture rodir/picture\.png: Permission denied$" \
      GKS_PNG=rodir/picture.png
    chmod 755 rodir
  fi
fi

rm -rf "$dir"
[ "$failures" -eq 0 ] || exit 1
