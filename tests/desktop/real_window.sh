#!/usr/bin/env bash
# Starts the real game on a virtual X display, plays with it through the keyboard and closes it,
# then checks what it stored. Needs Xvfb, xdotool and xprop (scripts/setup.sh --tests installs them).
set -euo pipefail
game="$1"
work=$(mktemp -d)
trap 'echo "failed: $BASH_COMMAND (line $LINENO)"; cat "$work/game.log" 2>/dev/null' ERR
trap 'kill "${xvfb:-0}" "${pid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT

# The game keeps Conf.ini beside its executable: run a copy in a folder of its own.
cp "$game" "$(dirname "$game")/Applod.wav" "$(dirname "$game")/TOLVI.HLP" "$work/"
printf '[OPTIONS]\nLAST=4\n' > "$work/Conf.ini"

# Xvfb picks a free display itself and writes its number to the file.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(head -n 1 "$work/display")"

DISPLAY="$display" QT_QPA_PLATFORM=xcb "$work/tolvi" >"$work/game.log" 2>&1 &
pid=$!

# The main window appears once the splash window (334 pixels wide, named alike) has gone.
win=""
for _ in $(seq 100); do
  # A window found here may be gone a moment later (the splash window is freed): that is no failure.
  for w in $(DISPLAY="$display" xdotool search --onlyvisible --name '^TOLVI$' 2>/dev/null || true); do
    width=$(DISPLAY="$display" xdotool getwindowgeometry --shell "$w" 2>/dev/null | sed -n 's/^WIDTH=//p' || true)
    [ "${width:-0}" -ge 446 ] && win=$w
  done
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "the main window did not appear"; exit 1; }
sleep 0.5

# Without a window manager the focus is set directly; a window still being mapped may refuse it once.
key() {
  for _ in $(seq 20); do DISPLAY="$display" xdotool windowfocus --sync "$win" 2>/dev/null && break; sleep 0.2; done
  DISPLAY="$display" xdotool key "$@"
  sleep 0.3
}
key F4        # next task: 6
key F4        # next task: 7
key F3        # previous task: 6

# F9 shows the settings window beside the main window. It draws its own caption bar (with the
# roll-up button), so it asks the window manager for no frame and for moving and closing alone:
# Motif hints of functions and decorations (0x3), move and close (0x24), no decorations (0x0); and its
# smallest size is its largest.
key F9
settings=""
for _ in $(seq 50); do
  settings=$(DISPLAY="$display" xdotool search --onlyvisible --name '^Настройки$' 2>/dev/null | head -n 1 || true)
  [ -n "$settings" ] && break
  sleep 0.1
done
[ -n "$settings" ] || { echo "F9 did not show the settings window"; exit 1; }
hints=$(DISPLAY="$display" xprop -id "$settings" _MOTIF_WM_HINTS)
echo "$hints" | grep -q '= 0x3, 0x24, 0x0, ' || { echo "the settings window's frame hints: $hints"; exit 1; }
sizes=$(DISPLAY="$display" xprop -id "$settings" WM_NORMAL_HINTS)
smallest=$(echo "$sizes" | sed -n 's/.*minimum size: //p')
largest=$(echo "$sizes" | sed -n 's/.*maximum size: //p')
[ -n "$smallest" ] && [ "$smallest" = "$largest" ] || { echo "the settings window can be resized: $sizes"; exit 1; }

key ctrl+x    # exit, the settings window still shown

for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "the game did not end on Ctrl+X"; exit 1; fi

grep -q '^LAST=5' "$work/Conf.ini" || { echo "LAST was not stored as 5:"; cat "$work/Conf.ini"; exit 1; }
grep -q '^STATE=0' "$work/Conf.ini" || { echo "STATE was not stored"; exit 1; }
grep -q '^SOUND=1' "$work/Conf.ini" || { echo "SOUND was not stored"; exit 1; }
echo "real window: started, navigated, showed the settings window, closed and stored its options"
