#!/usr/bin/env bash
# Starts the real game on a virtual X display, looks at what a person would see and drives it
# through the keyboard, then checks what it stored.
#   real_window.sh bare    <game>   an X server without a window manager
#   real_window.sh openbox <game>   under the openbox window manager: the splash is painted, every
#                                   window carries the frame hints of its definition, the settings
#                                   window rolls up to its own caption bar, a modal window
#                                   does not stay minimized, the main menu's shortcuts work from the
#                                   modeless windows, a maximized start returns to the design placement
# Needs Xvfb and xdotool, and under openbox also openbox, xprop, xwininfo, wmctrl and ImageMagick
# (scripts/setup.sh --tests installs them). Every wait is bounded.
set -euo pipefail
mode="$1"
game="$2"
work=$(mktemp -d)
pids=()
trap 'echo "failed: $BASH_COMMAND (line $LINENO)"; cat "$work/game.log" 2>/dev/null' ERR
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "$*"
  cat "$work/game.log" 2>/dev/null || true
  exit 1
}

# Runs the command until it succeeds, trying for at most $1 tenths of a second.
wait_for() {
  local tries=$1
  shift
  for _ in $(seq "$tries"); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# Xvfb picks a free display itself and writes its number to the file.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
wait_for 100 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"

if [ "$mode" = openbox ]; then
  # Openbox warns about its missing menu file; that is no failure.
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
  wait_for 300 wm_ready || fail "openbox did not start:$(printf '\n')$(cat "$work/openbox.log")"
fi

# The game keeps Conf.ini beside its executable: each run gets a folder of its own.
start_game() {
  rm -rf "$work/game"
  mkdir "$work/game"
  cp "$game" "$(dirname "$game")/Applod.wav" "$(dirname "$game")/TOLVI.HLP" "$work/game/"
  printf '%b' "$1" >"$work/game/Conf.ini"
  QT_QPA_PLATFORM=xcb "$work/game/tolvi" >"$work/game.log" 2>&1 &
  pid=$!
  pids+=("$pid")
}

game_ended() { ! kill -0 "$pid" 2>/dev/null; }

stored() { sed -n "s/^$1=//p" "$work/game/Conf.ini" | tr -d '\r'; }

expect_stored() {
  local key value
  for pair in "$@"; do
    key=${pair%%=*}
    value=${pair#*=}
    [ "$(stored "$key")" = "$value" ] || fail "$key was not stored as $value:$(printf '\n')$(cat "$work/game/Conf.ini")"
  done
}

# Sets `found` to a window shown on the screen whose name matches the regular expression $1 and,
# given $2 and $3, whose inside size is (=) or is not (!=) $3 ("W H").
found=""
find_window() {
  local w size
  found=""
  # A window found here may be gone a moment later (the splash window is freed): that is no failure.
  for w in $(xdotool search --onlyvisible --name "$1" 2>/dev/null || true); do
    size=$(inside_size "$w")
    [ "$size" != " " ] || continue
    if [ $# -lt 3 ] || [ "$size" "$2" "$3" ]; then
      found=$w
      return 0
    fi
  done
  return 1
}

inside_size() { xdotool getwindowgeometry --shell "$1" 2>/dev/null | awk -F= '/^WIDTH/{w=$2} /^HEIGHT/{h=$2} END{print w, h}'; }

# The outer rectangle, frame included: left top width height.
outer_rect() {
  local x y w h left right top bottom
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /^  Width/{w=$2} /^  Height/{h=$2} END{print x, y, w, h}')
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
  echo "$((x - ${left:-0})) $((y - ${top:-0})) $((w + ${left:-0} + ${right:-0})) $((h + ${top:-0} + ${bottom:-0}))"
}
outer_rect_is() { [ "$(outer_rect "$1")" = "$2" ]; }

# Gives the window the keyboard and presses the keys there.
keys_to() {
  local w=$1
  shift
  if [ "$mode" = openbox ]; then
    xdotool windowactivate --sync "$w"
    [ "$(xdotool getactivewindow)" = "$w" ] || fail "window $w did not become active"
  else
    # Without a window manager the focus is set directly; a window still being mapped may refuse it once.
    wait_for 20 xdotool windowfocus --sync "$w" || fail "window $w took no focus"
  fi
  xdotool key "$@"
}

# The main window appears once the splash window (334 × 252 inside, named alike) has gone.
main_window() {
  wait_for 300 find_window '^TOLVI$' != '334 252' || fail "the main window did not appear"
  win=$found
}


# The frame hints a window carries: what its border style and border icons ask of the window manager
# (_MOTIF_WM_HINTS), what the window manager then allows (_NET_WM_ALLOWED_ACTIONS) and whether its size
# is fixed (WM_NORMAL_HINTS). Openbox offers to minimize and close every framed window whatever it asks.
frame_is() {
  local w=$1 kind=$2 flags functions decorations actions sizes min max
  IFS=, read -r flags functions decorations _ < <(xprop -id "$w" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ' ')
  actions=$(xprop -id "$w" _NET_WM_ALLOWED_ACTIONS)
  sizes=$(xprop -id "$w" WM_NORMAL_HINTS)
  min=$(sed -n 's/.*minimum size: //p' <<<"$sizes")
  max=$(sed -n 's/.*maximum size: //p' <<<"$sizes")
  # Motif functions: 0x8 minimize, 0x10 maximize, 0x20 close; decorations: 0x10 menu, 0x20 minimize, 0x40 maximize.
  local asked_functions=$((flags & 1 ? functions & 0x38 : 0x38)) asked_boxes=$((flags & 2 ? decorations & 0x70 : 0x70))
  local fixed=no
  [ -n "$max" ] && [ "$min" = "$max" ] && fixed=yes
  local resizable=no
  [[ $actions == *_NET_WM_ACTION_RESIZE* && $actions == *_NET_WM_ACTION_MAXIMIZE_HORZ* ]] && resizable=yes
  local seen="functions $asked_functions, boxes $asked_boxes, fixed size $fixed, resizable $resizable"
  case $kind in
  sizeable) [ "$seen" = "functions 56, boxes 112, fixed size no, resizable yes" ] ;;
  dialog) [ "$seen" = "functions 0, boxes 0, fixed size yes, resizable no" ] ||
    [ "$seen" = "functions 0, boxes 112, fixed size yes, resizable no" ] && ((flags & 1)) ;;
  none) ((flags & 2)) && ((decorations == 0)) && [ "$fixed" = yes ] ;;
  own-caption) [ "$seen" = "functions 32, boxes 0, fixed size yes, resizable no" ] && ((flags & 2)) && ((decorations == 0)) ;;
  esac || fail "window $w ($kind) carries the wrong frame hints: $seen$(printf '\n')$(xprop -id "$w" _MOTIF_WM_HINTS _NET_WM_ALLOWED_ACTIONS WM_NORMAL_HINTS)"
}

# Opens a window with a key pressed in the main window and sets `found` to it.
open_with() {
  keys_to "$win" "$1"
  wait_for 50 find_window "$2" || fail "$3 did not appear"
}

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
gone() { ! viewable "$1"; }

# Clicks the window at x y and waits until it has closed.
click_closes() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  wait_for 50 gone "$1" || fail "$4 did not close"
}

# The settings window draws its own caption bar, with the roll-up button left of its close box: it
# asks the window manager for no frame, and for moving and closing alone.
open_settings() {
  open_with F9 '^Настройки$' "the settings window"
  settings=$found
  frame_is "$settings" own-caption
}

if [ "$mode" = bare ]; then
  start_game '[OPTIONS]\nLAST=4\n'
  main_window
  keys_to "$win" F4 F4 F3  # next, next, previous task: 6
  open_settings
  keys_to "$win" ctrl+x  # exit, the settings window still shown
  wait_for 50 game_ended || fail "the game did not end on Ctrl+X"
  expect_stored LAST=5 STATE=0 SOUND=1
  echo "real window without a window manager: started, navigated, showed the settings window, closed and stored its options"
  exit 0
fi

# 1. The splash window is painted at once and stays painted through the start-up wait: its pixels
#    half a second after it appeared are those of its picture, not the black of an empty window.
start_game '[OPTIONS]\nLAST=4\n'
wait_for 100 find_window '^TOLVI$' = '334 252' || fail "the splash window did not appear"
splash=$found
frame_is "$splash" none
sleep 0.5
read -r sx sy sw sh < <(outer_rect "$splash")
import -window root -crop "${sw}x${sh}+${sx}+${sy}" "$work/splash.png"
xwininfo -id "$splash" 2>/dev/null | grep -q IsViewable || fail "the splash window went away before it could be looked at"
brightness=$(convert "$work/splash.png" -format '%[fx:mean]' info:)
awk -v b="$brightness" 'BEGIN { exit !(b > 0.05) }' || fail "the splash window is blank half a second in (brightness $brightness)"

# 2. The main window at its stored place, the frame hints of every window, and the modeless windows.
main_window
wait_for 50 outer_rect_is "$win" "215 93 446 436" || fail "the main window is at $(outer_rect "$win"), not 215 93 446 436"
frame_is "$win" sizeable

open_with F12 'О программе' "the About window"
about=$found
frame_is "$about" dialog
# Minimized by the window manager, the modal About window comes straight back.
xprop -spy -id "$about" WM_STATE >"$work/about-state" 2>/dev/null &
pids+=($!)
wait_for 20 grep -q 'window state' "$work/about-state" || fail "cannot watch the About window's state"
minimized_once() { grep -q Iconic "$work/about-state"; }
# The window manager may drop a request that comes while it still places the window: ask again.
for _ in 1 2 3; do
  xdotool windowminimize "$about"
  wait_for 10 minimized_once && break
done
came_back() {
  awk '/window state:/ { state = $3; if (state == "Iconic") minimized = 1 }
    END { exit !(minimized && state == "Normal") }' "$work/about-state" && viewable "$about" &&
    [ "$(xdotool getactivewindow)" = "$about" ]
}
wait_for 50 came_back ||
  fail "the modal About window did not come back (active: $(xdotool getactivewindow)):$(printf '\n')$(cat "$work/about-state")"
click_closes "$about" 20 20 "the About window"  # the picture outside the link

open_with F7 '^Выбор задания$' "the task chooser"
frame_is "$found" dialog
click_closes "$found" 40 59 "the task chooser"  # "Отмена"

open_with F8 '^Выбор нерешенного задания $' "the unsolved-task chooser"
frame_is "$found" dialog
click_closes "$found" 147 107 "the unsolved-task chooser"  # " Отмена"

# The settings window's roll-up button rolls it up to its caption bar: the face below the bar (a
# pixel between the pages and the buttons) shows no more, while the window keeps its place and size.
# A second click shows it whole again.
brightness_at() {
  import -window root -crop "1x1+$1+$2" "$work/pixel.png"
  convert "$work/pixel.png" -format '%[fx:mean]' info:
}
face_shown() { awk -v b="$(brightness_at "$1" "$2")" 'BEGIN { exit !(b > 0.7 && b < 0.8) }'; }
face_gone() { ! face_shown "$@"; }
open_settings
read -r sx sy sw sh < <(outer_rect "$settings")
face_x=$((sx + 50))
face_y=$((sy + sh - 40))
wait_for 50 face_shown "$face_x" "$face_y" || fail "the settings window's face does not show at $face_x, $face_y"
# The roll-up button: 16 × 14, two pixels left of the close box, which is two pixels in from the bar's
# right end; the bar lies inside a 3-pixel frame.
xdotool mousemove --window "$settings" $((sw - 3 - 2 - 16 - 2 - 8)) $((3 + 9)) click 1
wait_for 50 face_gone "$face_x" "$face_y" || fail "the settings window did not roll up"
[ "$(outer_rect "$settings")" = "$sx $sy $sw $sh" ] || fail "rolled up, the settings window moved or changed its size"
sleep 0.5  # a second click sooner would make a double click, whose second press is no click
xdotool mousemove --window "$settings" $((sw - 3 - 2 - 16 - 2 - 8)) $((3 + 9)) click 1
wait_for 50 face_shown "$face_x" "$face_y" || fail "the settings window did not roll down"

# The main menu's shortcuts from the modeless settings and help windows: F4 twice, then Ctrl+X.
keys_to "$settings" F4
open_with F1 '^Справка TOLVI$' "the help window"
keys_to "$found" F4 ctrl+x
wait_for 50 game_ended || fail "the game did not end on Ctrl+X in the help window"
expect_stored LAST=6 STATE=0 TOP=93 LEFT=215 HEIGHT=436 WIDTH=446

# 3. A maximized start: a maximized close keeps the stored placement; un-maximized, the window takes
#    its design placement, which the close then stores.
maximized() { xprop -id "$1" _NET_WM_STATE | grep -q '_NET_WM_STATE_MAXIMIZED_VERT.*_NET_WM_STATE_MAXIMIZED_HORZ'; }
start_game '[OPTIONS]\nSTATE=1\nTOP=10\nLEFT=20\nHEIGHT=500\nWIDTH=600\n'
main_window
wait_for 50 maximized "$win" || fail "a start with STATE=1 is not maximized"
keys_to "$win" ctrl+x
wait_for 50 game_ended || fail "the game did not end on Ctrl+X"
expect_stored STATE=1 TOP=10 LEFT=20 HEIGHT=500 WIDTH=600

start_game '[OPTIONS]\nSTATE=1\nTOP=10\nLEFT=20\nHEIGHT=500\nWIDTH=600\n'
main_window
wait_for 50 maximized "$win" || fail "a start with STATE=1 is not maximized"
wmctrl -i -r "$win" -b remove,maximized_vert,maximized_horz
wait_for 50 outer_rect_is "$win" "197 85 446 436" || fail "un-maximized, the main window is at $(outer_rect "$win"), not 197 85 446 436"
keys_to "$win" ctrl+x
wait_for 50 game_ended || fail "the game did not end on Ctrl+X"
expect_stored STATE=0 TOP=85 LEFT=197 HEIGHT=436 WIDTH=446

echo "real window under openbox: painted splash, frame hints, modal window not minimized, shortcuts from modeless windows, maximized start"
