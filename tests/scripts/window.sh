#!/usr/bin/env bash
# The real window under Xvfb: keys sent with xdotool, the highlight's colour read from the window,
# a resize that keeps the picture's proportions, and Esc ending the program with status 0; then on a
# 1366 x 768 screen the window, band included, lies wholly on the screen.
set -u
build=$1
fail() { echo "$*"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null; exit 1; }
for tool in Xvfb xdotool; do command -v "$tool" >/dev/null || fail "$tool is not installed"; done
dir=$(mktemp -d)
cd "$dir"
Xvfb -displayfd 3 -screen 0 2000x1400x24 -nolisten tcp 3>display.txt 2>xvfb.log &
xvfb=$!
for _ in $(seq 100); do [ -s display.txt ] && break; sleep 0.1; done
[ -s display.txt ] || fail "Xvfb did not start"
export DISPLAY=":$(cat display.txt)"
unset SDL_VIDEODRIVER GKS_SCRIPT

"$build/planemotion/planemotion" </dev/null >out.txt 2>err.txt &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name planemotion | head -n 1)
[ -n "$wid" ] || fail "no window appeared"

# Pixel of a world point of the drawing area inside a surface of the given width, offset in the window.
pixel_at() {  # width offset_x offset_y world_x world_y
  awk -v w="$1" -v ox="$2" -v oy="$3" -v x="$4" -v y="$5" 'BEGIN {
    R = 0.6938776; s = w - 1; h = int(R * s + 0.5) + 1
    nx = (x + 120) / 240; ny = 0.04 * R + (y + 85) / 170 * 0.96 * R
    printf "%d %d\n", ox + int(nx * s + 0.5), oy + h - 1 - int(ny * s + 0.5) }'
}
colour_at() { "$build/tests/xpixel" "$wid" $(pixel_at "$@") 2>/dev/null; }
# The colour expected at a point, waited for up to 10 s (a loaded machine may be slow to redraw).
expect_colour() {  # expected message width offset_x offset_y world_x world_y
  local expected=$1 message=$2 got=""
  shift 2
  for _ in $(seq 100); do
    got=$(colour_at "$@")
    [ "$got" = "$expected" ] && return 0
    sleep 0.1
  done
  fail "$message: $got, expected $expected"
}

expect_colour ff5555 "first item not highlighted" 1280 0 0 -20 72.9
xdotool windowfocus --sync "$wid" 2>/dev/null
xdotool key --window "$wid" Down
expect_colour ff5555 "highlight not on the second box after Down" 1280 0 0 -20 54.7
expect_colour ffffff "first box not restored after Down" 1280 0 0 -20 72.9

# Resized to 1920 x 1000 the surface becomes 1440 x 1000, centred: same picture, same proportions.
xdotool windowsize "$wid" 1920 1000
expect_colour ff5555 "after the resize the highlight is not where it belongs" 1440 240 0 -20 54.7
expect_colour aaaaaa "after the resize the drawing area is not light grey" 1440 240 0 100 -60

xdotool key --window "$wid" Escape 2>/dev/null  # the key-up finds the window gone
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
wait "$pid"
rc=$?
pid=
[ "$rc" -eq 0 ] || fail "exit status $rc after Esc"
[ -f gkserr.dat ] || fail "no gkserr.dat"
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
xvfb=

# A laptop screen lower than the default window: the window takes the largest size of the picture's
# proportions that fits, centred on the screen.
rm -f display.txt
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>display.txt 2>xvfb.log &
xvfb=$!
for _ in $(seq 100); do [ -s display.txt ] && break; sleep 0.1; done
[ -s display.txt ] || fail "Xvfb did not start at 1366x768"
export DISPLAY=":$(cat display.txt)"
"$build/planemotion/planemotion" </dev/null >out.txt 2>err.txt &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name planemotion | head -n 1)
[ -n "$wid" ] || fail "no window appeared on the small screen"
expect_geometry() {
  local X Y WIDTH HEIGHT
  for _ in $(seq 100); do
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    [ "$WIDTH" -eq 1106 ] && [ "$HEIGHT" -eq 768 ] && break
    sleep 0.1
  done
  [ "$WIDTH" -eq 1106 ] && [ "$HEIGHT" -eq 768 ] || fail "window ${WIDTH}x${HEIGHT} on 1366x768, expected 1106x768"
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1366 ] && [ $((Y + HEIGHT)) -le 768 ] ||
    fail "window at $X,$Y size ${WIDTH}x${HEIGHT} is not wholly on the 1366x768 screen"
  [ $((X - (1366 - X - WIDTH))) -ge -1 ] && [ $((X - (1366 - X - WIDTH))) -le 1 ] || fail "window not centred: x $X"
}
expect_geometry
expect_colour ff5555 "first item not highlighted on the small screen" 1106 0 0 -20 72.9
# the band is on the screen: its bottom rows are black and its prompt's white letters show
band=$("$build/tests/xpixel" "$wid" 0 740 1106 28 2>/dev/null)
[ "$(echo "$band" | grep -c ffffff)" -gt 100 ] || fail "no prompt in the band on the small screen"
[ "$("$build/tests/xpixel" "$wid" 1000 767 2>/dev/null)" = 000000 ] || fail "the band's last row is not black"
xdotool key --window "$wid" Escape 2>/dev/null
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
wait "$pid"
rc=$?
pid=
[ "$rc" -eq 0 ] || fail "exit status $rc after Esc on the small screen"
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
rm -rf "$dir"
