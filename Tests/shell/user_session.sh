#!/usr/bin/env bash
# Goes through a user's session with the program stand-alone and prints its exit code: waits
# for the frame, scrolls every page with the mouse wheel and checks that the Parameters page
# moves and follows Tab and Shift+Tab to a control out of view, runs "Log: Generate Vhdl" and waits
# for its file, types a faulty line and a comment into the program (under a host with
# "Analyze program as I type" unticked, ticked again after), opens the faulty line's
# message tip and checks that it stands at that line, turns the editor's wheel and checks
# the caret's line each way (wheel down: the next line), shows Help and About, presses OK on
# the now invalid configuration and answers No, and ends with Cancel. A step whose effect does
# not show ends the run with a message on stderr.
#   --host              the run has a host: three pages, no menu bar (so no generation, Help
#                       or About)
#   --unreachable-host  as --host, and the run starts with the box that says the host cannot
#                       be reached, which is answered first
#   --note              the faulty text is taken back after the question and OK pressed
#                       again: the data-width note is answered and the run ends by itself
# Every wait is for a condition (a window, a file, the focus, the clipboard, the frame's
# picture), within a bound; the caret's line is read by copying it to the clipboard (xclip),
# the page's movement from the frame's picture (xwd). Positions are the frame's own (its
# layout is fixed).
# Usage: user_session.sh [--host|--unreachable-host] [--note] PROGRAM [ARGUMENT...]
set -u
# shellcheck source=frame_actions.sh
. "$(dirname "$0")/frame_actions.sh"
host=""
note=""
while [ $# -gt 0 ]; do
  case "$1" in
    --host) host=reachable ;;
    --unreachable-host) host=unreachable ;;
    --note) note=1 ;;
    *) break ;;
  esac
  shift
done
program="$1"
shift
# Scroll bars that stay: an overlay bar fading out long after a scroll would keep changing
# the picture that the checks compare.
GTK_OVERLAY_SCROLLING=0 "$program" "$@" &
pid=$!

fail() {
  echo "$1" >&2
  kill "$pid" 2>/dev/null
  wait "$pid"
  exit 2
}

# The folder that a traced generation writes into: the -WorkDirectory argument.
work=""
previous=""
for argument in "$@"; do
  [ "$previous" = "-WorkDirectory" ] && work="$argument"
  previous="$argument"
done

# The visible window whose title matches, other than the frame; waits up to five seconds (scaled).
box=""
find_box() {
  box=""
  for _ in $(seq 1 "$(scaled 50)"); do
    box=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "${frame:-none}" | head -1)
    [ -n "$box" ] && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

box_gone() { ! xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -qx "$2"; }

# Answers the box with the title by keys and waits for it to go.
answer() {
  find_box "$1" || fail "no box \"$1\""
  focus_window "$box" "$pid" || fail "the box \"$1\" did not take the focus"
  # shellcheck disable=SC2086 # one word per key
  xdotool key --delay 50 $2 2>/dev/null
  wait_until "$pid" box_gone "$1" "$box" || fail "the box \"$1\" stayed after $2"
}

if [ -n "$host" ]; then
  [ "$host" = unreachable ] && answer '^TGI Host$' Return
  title='^Configuring '
else
  title='^Tamsel$'
fi
frame=$(wait_for_window "$title" "$pid")
[ -n "$frame" ] || fail "no visible frame"
focus_window "$frame" "$pid" || fail "the frame did not take the focus"

at() { # moves the pointer to a point of the frame's client area
  xdotool mousemove --window "$frame" "$1" "$2" 2>/dev/null
}

# Under a host the frame has three pages and no menu bar, so the tabs stand higher.
pages=5
tabs=48
if [ -n "$host" ]; then
  pages=3
  tabs=23
fi
line=$((tabs + 32)) # the program's first line

# The Parameters page, its first control focused from the keyboard. Three wheel notches down
# and one up over the page's left margin (no choice there to take the wheel) move the page.
# Then, each time after the wheel has taken the focused control far out of view, Tab and
# Shift+Tab move the page to the control they reach: as the wheel left it, the page would
# show no change at all.
at 58 $tabs
xdotool click 1
xdotool key Tab 2>/dev/null
at 10 300
before=$(still_picture "$frame")
xdotool click --delay 30 --repeat 3 5 2>/dev/null
xdotool click 4 2>/dev/null
moved_from "$pid" "$frame" "$before" || fail "the wheel did not move the Parameters page"
for key in Tab shift+Tab; do
  xdotool click --delay 2 --repeat 60 5 2>/dev/null
  before=$(still_picture "$frame")
  xdotool key "$key" 2>/dev/null
  moved_from "$pid" "$frame" "$before" || fail "the page did not follow the focus after $key"
done

# Every other page: its tab chosen from the keyboard, three notches down and one up.
for page in $(seq 2 "$pages"); do
  at 58 $tabs
  xdotool click 1
  # shellcheck disable=SC2046 # one word per key
  xdotool key --delay 50 $(printf 'Right %.0s' $(seq 2 "$page")) 2>/dev/null
  at 270 300
  xdotool click --delay 30 --repeat 3 5 2>/dev/null
  xdotool click 4 2>/dev/null
done

if [ -z "$host" ]; then
  # "Log: Generate Vhdl", the ninth "&Test" command, writes its file into the work folder.
  focus_window "$frame" "$pid" || fail "the frame did not take the focus"
  xdotool key --delay 50 alt+t Down Down Down Down Down Down Down Down Return 2>/dev/null
  vhdl_written() { [ -s "${work}coreparameters_tgi.vhd" ]; }
  [ -z "$work" ] || wait_until "$pid" vhdl_written || fail "Log: Generate Vhdl wrote no file"
fi

# The "Program" page: a faulty line typed at the end of the first, a comment on a new second
# line. Under a host "Analyze program as I type" (its label at the page's foot) is unticked
# first and ticked again after: ticking assembles the text shown, so the marker below and OK's
# question describe it.
at 58 $tabs
xdotool click 1
xdotool key Right 2>/dev/null
toggle_analyze() {
  eval "$(xdotool getwindowgeometry --shell "$frame" 2>/dev/null)" || fail "the frame went away"
  local before
  before=$(still_picture "$frame")
  at 150 $((HEIGHT - 58))
  xdotool click 1
  moved_from "$pid" "$frame" "$before" || fail "\"Analyze program as I type\" did not change"
}
[ -n "$host" ] && toggle_analyze
at 200 $line
xdotool click 1
xdotool key End 2>/dev/null
xdotool type --delay 30 " FOO" 2>/dev/null
xdotool key Return 2>/dev/null
xdotool type --delay 30 "// wheel" 2>/dev/null
[ -n "$host" ] && toggle_analyze

# The faulty line's marker (at the editor's right edge) clicked: its message tip stands with
# its middle on that line.
eval "$(xdotool getwindowgeometry --shell "$frame" 2>/dev/null)" || fail "the frame went away"
marker=$((WIDTH - 12))
tip=""
tip_shown() { tip=$(xdotool search --onlyvisible --name '^Eep$' 2>/dev/null | head -1); [ -n "$tip" ]; }
for _ in $(seq 1 10); do
  at $marker $line
  xdotool click 1
  wait_until "$pid" tip_shown && break
done
[ -n "$tip" ] || fail "no tip after a click on the first line's marker"
eval "$(xdotool getmouselocation --shell 2>/dev/null)" || fail "no pointer"
click_y=$Y
eval "$(xdotool getwindowgeometry --shell "$tip" 2>/dev/null)" || fail "the tip went away"
middle=$((Y + HEIGHT / 2))
[ "$middle" -ge $((click_y - 8)) ] && [ "$middle" -le $((click_y + 8)) ] ||
  fail "the tip's middle stands at $middle on the screen, not on the first line at $click_y"
# The pointer taken off the tip closes it.
at 270 400
tip_gone() { ! tip_shown; }
wait_until "$pid" tip_gone || fail "the tip stayed after the pointer left it"

# The editor's wheel over the first line: a notch down takes the caret to the second line,
# a notch up back to the first. Each time the caret's line is selected and copied.
copied() { timeout 2 xclip -o -selection clipboard 2>/dev/null; }
clipboard_holds() { [ "$(copied)" = "$1" ]; }
caret_line_is() {
  printf 'nothing copied' | xclip -selection clipboard 2>/dev/null
  xdotool key --delay 30 Home shift+End ctrl+c 2>/dev/null
  wait_until "$pid" clipboard_holds "$1"
}
at 200 $line
xdotool click 1
xdotool click 5 2>/dev/null
caret_line_is "// wheel" || fail "a wheel notch down did not take the caret to the second line: $(copied)"
xdotool click 4 2>/dev/null
caret_line_is "HALT FOO" || fail "a wheel notch up did not take the caret back to the first line: $(copied)"

if [ -z "$host" ]; then
  focus_window "$frame" "$pid" || fail "the frame did not take the focus"
  xdotool key --delay 50 alt+h Return 2>/dev/null
  answer '^Getting Help on this GUI$' Return
  focus_window "$frame" "$pid" || fail "the frame did not take the focus"
  xdotool key --delay 50 alt+h Down Return 2>/dev/null
  answer '^About Tamsel Configurator$' Return
fi

# OK on the invalid configuration: the question, answered No, leaves the frame open.
eval "$(xdotool getwindowgeometry --shell "$frame" 2>/dev/null)" || fail "the frame went away"
at $((WIDTH - 130)) $((HEIGHT - 25))
xdotool click 1
answer '^Tamsel$' Escape

if [ -n "$note" ]; then
  # The faulty text taken back (the comment stays): OK now shows the note.
  at 200 $line
  xdotool click 1
  xdotool key --delay 30 End BackSpace BackSpace BackSpace BackSpace 2>/dev/null
  at $((WIDTH - 130)) $((HEIGHT - 25))
  xdotool click 1
  answer '^Note:$' Return
fi

press_cancel "$frame" "$pid"
