#!/usr/bin/env bash
# Goes through a user's session with the program stand-alone and prints its exit code: waits
# for the frame, scrolls every page with the mouse wheel, runs "Log: Generate Vhdl", types a
# faulty line into the program and opens its message tip, shows Help and About, presses OK
# on the now invalid configuration and answers No, and ends with Cancel.
#   --host              the run has a host: three pages, no menu bar (so no generation, Help
#                       or About)
#   --unreachable-host  as --host, and the run starts with the box that says the host cannot
#                       be reached, which is answered first
#   --note              the faulty text is taken back after the question and OK pressed
#                       again: the data-width note is answered and the run ends by itself
# Every wait is bounded. Positions are the frame's own (its layout is fixed).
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
"$program" "$@" &
pid=$!

fail() {
  echo "$1" >&2
  kill "$pid" 2>/dev/null
  wait "$pid"
  exit 2
}

# The visible window whose title matches, other than the frame; waits up to five seconds.
box=""
find_box() {
  box=""
  for _ in $(seq 1 50); do
    box=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "${frame:-none}" | head -1)
    [ -n "$box" ] && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Answers the box with the title by keys and waits for it to go.
answer() {
  find_box "$1" || fail "no box \"$1\""
  sleep 0.3
  xdotool windowfocus "$box" 2>/dev/null
  sleep 0.2
  # shellcheck disable=SC2086 # one word per key
  xdotool key --delay 100 $2 2>/dev/null
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -qx "$box" || return 0
    sleep 0.1
  done
  fail "the box \"$1\" stayed after $2"
}

if [ -n "$host" ]; then
  [ "$host" = unreachable ] && answer '^TGI Host$' Return
  title='^Configuring '
else
  title='^Tamsel$'
fi
frame=$(wait_for_window "$title" "$pid")
[ -n "$frame" ] || fail "no visible frame"
sleep 0.5
xdotool windowraise "$frame" windowfocus "$frame" 2>/dev/null
sleep 0.2

at() { # moves the pointer to a point of the frame's client area
  xdotool mousemove --window "$frame" "$1" "$2" 2>/dev/null
  sleep 0.1
}

# Every page: its tab chosen from the keyboard, three notches down and one up over its body.
# Under a host the frame has three pages and no menu bar, so the tabs stand higher.
pages=5
tabs=48
if [ -n "$host" ]; then
  pages=3
  tabs=23
fi
line=$((tabs + 32)) # the program's first line
at 58 $tabs
xdotool click 1
for page in $(seq 1 "$pages"); do
  sleep 0.4
  at 270 300
  xdotool click --delay 150 --repeat 3 5 2>/dev/null
  xdotool click 4 2>/dev/null
  sleep 0.3
  [ "$page" -lt "$pages" ] && { at 58 $tabs; xdotool click 1; xdotool key --delay 100 $(printf 'Right %.0s' $(seq 1 "$page")) 2>/dev/null; }
done

if [ -z "$host" ]; then
  # "Log: Generate Vhdl", the ninth "&Test" command.
  xdotool windowfocus "$frame" 2>/dev/null
  sleep 0.2
  xdotool key --delay 100 alt+t Down Down Down Down Down Down Down Down Return 2>/dev/null
  sleep 1
fi

# The "Program" page: a faulty line typed at the end of the first, then its marker clicked
# and the pointer taken off the tip again.
at 58 $tabs
xdotool click 1
xdotool key Right 2>/dev/null
sleep 0.4
at 200 $line
xdotool click 1
xdotool key End 2>/dev/null
xdotool type --delay 80 " FOO" 2>/dev/null
sleep 0.5
at 534 $line
xdotool click 1
sleep 0.8
at 270 400
sleep 0.3
xdotool click 1
sleep 0.5

if [ -z "$host" ]; then
  xdotool windowfocus "$frame" 2>/dev/null
  sleep 0.2
  xdotool key --delay 100 alt+h Return 2>/dev/null
  answer '^Getting Help on this GUI$' Return
  xdotool windowfocus "$frame" 2>/dev/null
  sleep 0.2
  xdotool key --delay 100 alt+h Down Return 2>/dev/null
  answer '^About Tamsel Configurator$' Return
fi

# OK on the invalid configuration: the question, answered No, leaves the frame open.
eval "$(xdotool getwindowgeometry --shell "$frame" 2>/dev/null)" || fail "the frame went away"
at $((WIDTH - 130)) $((HEIGHT - 25))
xdotool click 1
answer '^Tamsel$' Escape

if [ -n "$note" ]; then
  at 200 $line
  xdotool click 1
  xdotool key --delay 80 End BackSpace BackSpace BackSpace BackSpace 2>/dev/null
  sleep 0.5
  at $((WIDTH - 130)) $((HEIGHT - 25))
  xdotool click 1
  answer '^Note:$' Return
fi

press_cancel "$frame" "$pid"
