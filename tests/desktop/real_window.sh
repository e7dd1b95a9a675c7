#!/usr/bin/env bash
# Starts the real game on a virtual X display, looks at what a person would see and drives it
# through the keyboard, then checks what it stored.
#   real_window.sh bare    <game>   an X server without a window manager
#   real_window.sh openbox <game>   under the openbox window manager: the splash is painted, every
#                                   window carries the frame hints of its definition, the settings
#                                   window rolls up to its own caption bar, a modal window
#                                   does not stay minimized, the main menu's shortcuts work from the
#                                   modeless windows, a maximized start returns to the design placement
# Like a person, it presses a key or clicks only in a window that is on the screen, shows its face and
# has the keyboard. Needs Xvfb, xdotool, xprop, xwininfo and ImageMagick, and under openbox also
# openbox and wmctrl (scripts/setup.sh --tests installs them). Every wait is on a state and bounded.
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

# Runs the command until it succeeds, trying for at most $1 seconds. A busy machine can take seconds
# for what a quiet one does at once, so every wait here is a wait on a state, bounded in seconds.
wait_for() {
  local deadline=$((SECONDS + $1 + 1))
  shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# How long a window is given to appear, to react or to close, and a game to end: what takes a
# moment on a quiet machine.
patience=30

# Xvfb picks a free display itself and writes its number to the file.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
wait_for 30 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"

if [ "$mode" = openbox ]; then
  # Openbox warns about its missing menu file; that is no failure.
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
  wait_for 30 wm_ready || fail "openbox did not start:$(printf '\n')$(cat "$work/openbox.log")"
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

# The inside rectangle on the screen: left top width height.
inside_rect() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /^  Width/{w=$2} /^  Height/{h=$2} END{if (w == "") exit 1; print x, y, w, h}'
}

# The outer rectangle, frame included: left top width height.
outer_rect() {
  local x y w h left right top bottom
  read -r x y w h < <(inside_rect "$1")
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
  echo "$((x - ${left:-0})) $((y - ${top:-0})) $((w + ${left:-0} + ${right:-0})) $((h + ${top:-0} + ${bottom:-0}))"
}
outer_rect_is() { [ "$(outer_rect "$1")" = "$2" ]; }

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
gone() { ! viewable "$1"; }

# What the screen shows inside window $1, into the picture file $2.
look_at() {
  local x y w h
  read -r x y w h < <(inside_rect "$1") || return 1
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$2"
}
brightness() { convert "$1" -format '%[fx:mean]' info:; }
brighter_than() { awk -v b="$(brightness "$1")" -v least="$2" 'BEGIN { exit !(b > least) }'; }
same_picture() { compare -metric AE "$1" "$2" null: >/dev/null 2>&1; }

# A window shows its face once two looks in a row find the same picture, and it is not the black of a
# window mapped but not painted yet; given a picture file $2, once they find that picture.
shows_face() {
  look_at "$1" "$work/look-1.png" && look_at "$1" "$work/look-2.png" || return 1
  same_picture "$work/look-1.png" "$work/look-2.png" || return 1
  if [ $# -ge 2 ]; then same_picture "$work/look-1.png" "$2"; else brighter_than "$work/look-1.png" 0.02; fi
}

# On the screen as a person sees it: mapped and viewable, to the window manager a normal window (not
# minimized), and showing its face.
on_screen() {
  viewable "$1" || return 1
  if [ "$mode" = openbox ]; then
    xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Normal' || return 1
  fi
  shows_face "$@"
}

# Under openbox the window manager hands out the keyboard and marks the window active; on a bare
# server the focus is set directly.
has_keyboard() {
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] || return 1
  [ "$mode" != openbox ] || [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}
ask_for_keyboard() {
  if [ "$mode" = openbox ]; then xdotool windowactivate "$1"; else xdotool windowfocus "$1"; fi
}

# Waits until window $1 is on the screen and gives it the keyboard, as a person who clicks into a
# window first; $2, when given, is the picture its face must show. A window still being mapped may
# refuse the keyboard once: it is asked again, a few times at most.
ready() {
  local w=$1
  wait_for "$patience" on_screen "$@" || fail "window $w did not show its face:$(printf '\n')$(xwininfo -id "$w" 2>&1)"
  for _ in 1 2 3; do
    has_keyboard "$w" && return 0
    ask_for_keyboard "$w" >/dev/null 2>&1 || true
    wait_for 10 has_keyboard "$w" && return 0
    echo "window $w has not taken the keyboard: asking again"
  done
  fail "window $w did not take the keyboard (focus: $(xdotool getwindowfocus), active: $(xdotool getactivewindow 2>&1))"
}

# Presses the keys in window $1 once it is ready.
keys_to() {
  local w=$1
  shift
  ready "$w"
  xdotool key "$@"
}

# Clicks window $1 at $2 $3, once it is ready, until the command after them holds. The window system
# may drop a click that comes the moment a window has been mapped; a person would then click again,
# and so does this, twice at most and each time only after waiting long for the click's effect. A
# window that does not react at all still fails.
click_until() {
  local w=$1 x=$2 y=$3
  shift 3
  for _ in 1 2 3; do
    ready "$w"
    xdotool mousemove --window "$w" "$x" "$y" click 1
    wait_for 10 "$@" && return 0
    viewable "$w" || break
    echo "window $w has not reacted to the click at $x, $y: clicking again"
  done
  "$@"
}

# Clicks the window at x y and waits until it has closed.
click_closes() {
  click_until "$1" "$2" "$3" gone "$1" || wait_for "$patience" gone "$1" || fail "$4 did not close"
}

# The main window appears once the splash window (334 × 252 inside, named alike) has gone.
main_window() {
  wait_for 60 find_window '^TOLVI$' != '334 252' || fail "the main window did not appear"
  win=$found
  ready "$win"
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

# Opens a window with a key pressed in the main window, sets `found` to it and waits until it is ready.
open_with() {
  keys_to "$win" "$1"
  wait_for "$patience" find_window "$2" || fail "$3 did not appear"
  ready "$found"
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
  wait_for "$patience" game_ended || fail "the game did not end on Ctrl+X"
  expect_stored LAST=5 STATE=0 SOUND=1
  echo "real window without a window manager: started, navigated, showed the settings window, closed and stored its options"
  exit 0
fi

# 1. The splash window is painted at once and stays painted through the start-up wait, in which the
#    game runs no message loop: while it is on the screen it shows its picture, and from the first
#    look that finds the picture to the last before it goes, no look finds the black of an empty
#    window. A splash painted only after the wait never shows its picture.
start_game '[OPTIONS]\nLAST=4\n'
wait_for "$patience" find_window '^TOLVI$' = '334 252' || fail "the splash window did not appear"
splash=$found
frame_is "$splash" none
looks=0
painted_looks=0
deadline=$((SECONDS + 60))
# A look counts when the window is still on the screen after it; the one after its hiding does not.
while ((SECONDS < deadline)) && look_at "$splash" "$work/splash.png" && viewable "$splash"; do
  looks=$((looks + 1))
  if brighter_than "$work/splash.png" 0.05; then
    painted_looks=$((painted_looks + 1))
  elif ((painted_looks > 0)); then
    fail "the splash window went blank after showing its picture (brightness $(brightness "$work/splash.png"))"
  fi
done
((painted_looks > 0)) || fail "the splash window never showed its picture in $looks looks"

# 2. The main window at its stored place, the frame hints of every window, and the modeless windows.
main_window
wait_for "$patience" outer_rect_is "$win" "215 93 446 436" || fail "the main window is at $(outer_rect "$win"), not 215 93 446 436"
frame_is "$win" sizeable

# The pointer off every window, so no hover changes a face between two looks at it.
xdotool mousemove 0 0
open_with F12 'О программе' "the About window"
about=$found
frame_is "$about" dialog
look_at "$about" "$work/about-face.png"
# Minimized by the window manager, the modal About window comes straight back.
xprop -spy -id "$about" WM_STATE >"$work/about-state" 2>/dev/null &
pids+=($!)
wait_for "$patience" grep -q 'window state' "$work/about-state" || fail "cannot watch the About window's state"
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
wait_for "$patience" came_back ||
  fail "the modal About window did not come back (active: $(xdotool getactivewindow)):$(printf '\n')$(cat "$work/about-state")"
# Back, it shows the face it showed before it was minimized before it is clicked.
ready "$about" "$work/about-face.png"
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
  brightness "$work/pixel.png"
}
face_shown() { awk -v b="$(brightness_at "$1" "$2")" 'BEGIN { exit !(b > 0.7 && b < 0.8) }'; }
face_gone() { ! face_shown "$@"; }
open_settings
read -r sx sy sw sh < <(outer_rect "$settings")
face_x=$((sx + 50))
face_y=$((sy + sh - 40))
wait_for "$patience" face_shown "$face_x" "$face_y" || fail "the settings window's face does not show at $face_x, $face_y"
# The roll-up button: 16 × 14, two pixels left of the close box, which is two pixels in from the bar's
# right end; the bar lies inside a 3-pixel frame.
roll_x=$((sw - 3 - 2 - 16 - 2 - 8))
roll_y=$((3 + 9))
click_until "$settings" "$roll_x" "$roll_y" face_gone "$face_x" "$face_y" || fail "the settings window did not roll up"
[ "$(outer_rect "$settings")" = "$sx $sy $sw $sh" ] || fail "rolled up, the settings window moved or changed its size"
# Two presses closer together than Qt's double-click interval (400 ms; no settings daemon runs here to
# change it) make a double click, whose second press is no click. The interval is counted in the X
# server's time, and the server has handled the first press once the window has rolled up: a second
# press sent a second after that is a click of its own, however busy the machine.
sleep 1
click_until "$settings" "$roll_x" "$roll_y" face_shown "$face_x" "$face_y" || fail "the settings window did not roll down"

# The main menu's shortcuts from the modeless settings and help windows: F4 twice, then Ctrl+X.
keys_to "$settings" F4
open_with F1 '^Справка TOLVI$' "the help window"
keys_to "$found" F4 ctrl+x
wait_for "$patience" game_ended || fail "the game did not end on Ctrl+X in the help window"
expect_stored LAST=6 STATE=0 TOP=93 LEFT=215 HEIGHT=436 WIDTH=446

# 3. A maximized start: a maximized close keeps the stored placement; un-maximized, the window takes
#    its design placement, which the close then stores.
maximized() { xprop -id "$1" _NET_WM_STATE | grep -q '_NET_WM_STATE_MAXIMIZED_VERT.*_NET_WM_STATE_MAXIMIZED_HORZ'; }
start_game '[OPTIONS]\nSTATE=1\nTOP=10\nLEFT=20\nHEIGHT=500\nWIDTH=600\n'
main_window
wait_for "$patience" maximized "$win" || fail "a start with STATE=1 is not maximized"
keys_to "$win" ctrl+x
wait_for "$patience" game_ended || fail "the game did not end on Ctrl+X"
expect_stored STATE=1 TOP=10 LEFT=20 HEIGHT=500 WIDTH=600

start_game '[OPTIONS]\nSTATE=1\nTOP=10\nLEFT=20\nHEIGHT=500\nWIDTH=600\n'
main_window
wait_for "$patience" maximized "$win" || fail "a start with STATE=1 is not maximized"
wmctrl -i -r "$win" -b remove,maximized_vert,maximized_horz
wait_for "$patience" outer_rect_is "$win" "197 85 446 436" || fail "un-maximized, the main window is at $(outer_rect "$win"), not 197 85 446 436"
keys_to "$win" ctrl+x
wait_for "$patience" game_ended || fail "the game did not end on Ctrl+X"
expect_stored STATE=0 TOP=85 LEFT=197 HEIGHT=436 WIDTH=446

echo "real window under openbox: painted splash, frame hints, modal window not minimized, shortcuts from modeless windows, maximized start"
