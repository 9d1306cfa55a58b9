#!/usr/bin/env bash
# A syntax error in the script ends the program before it starts, naming the line, with status 3;
# a script that runs out without leaving the program ends it with status 3 too.
set -u
build=$1
dir=$(mktemp -d)
cd "$dir"
fail() { echo "$*"; exit 1; }
printf 'Down\nDown Sideways\n' >bad.txt
GKS_SCRIPT=bad.txt "$build/planemotion/planemotion" </dev/null >out.txt 2>err.txt
rc=$?
[ "$rc" -eq 3 ] || fail "syntax error: exit status $rc, expected 3"
grep -q 'line 2' err.txt || { cat err.txt; fail "the message does not name line 2"; }
[ ! -s out.txt ] || fail "the program started"
printf 'Down\n' >short.txt
GKS_SCRIPT=short.txt "$build/planemotion/planemotion" </dev/null >out.txt 2>err.txt
rc=$?
# Esc from the exhausted script leaves the menu: the program ends normally
[ "$rc" -eq 0 ] || fail "exhausted script on the main menu: exit status $rc"
rm -rf "$dir"
