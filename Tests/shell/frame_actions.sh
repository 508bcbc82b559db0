# Sourced by the scripts that drive the frame. Every wait is for a condition, within a bound.
# The sanitized build runs the program several times slower: its test environment sets
# TAMSEL_WAIT_SCALE, by which every bound here that the caller does not give grows.

# Prints the count times the scale.
# Usage: scaled COUNT
scaled() { echo $(($1 * ${TAMSEL_WAIT_SCALE:-1})); }

# Runs the command until it succeeds, every 50 ms for five seconds (scaled) at most, or
# WAIT_SECONDS as given, while the program (PID) runs; whether it succeeded.
# Usage: [WAIT_SECONDS=N] wait_until PID COMMAND [ARGUMENT...]
wait_until() {
  local program="$1"
  shift
  for _ in $(seq 1 $((${WAIT_SECONDS:-$(scaled 5)} * 20))); do
    "$@" && return 0
    kill -0 "$program" 2>/dev/null || return 1
    sleep 0.05
  done
  "$@"
}

# Prints the id of the first visible window whose title matches, waiting up to ten seconds
# (scaled) while the program runs; prints nothing when none came.
# Usage: wait_for_window TITLE_PATTERN PID
wait_for_window() {
  local found=""
  for _ in $(seq 1 "$(scaled 100)"); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$found" ] && break
    kill -0 "$2" 2>/dev/null || break
    sleep 0.1
  done
  echo "$found"
}

# The window's picture as the X server holds it, as a checksum.
# Usage: picture WINDOW
picture() { xwd -silent -id "$1" 2>/dev/null | md5sum; }

# Prints the window's picture once it holds still (three looks 100 ms apart agree: queued
# input may still be arriving), waiting up to five seconds (scaled).
# Usage: still_picture WINDOW
still_picture() {
  local last="" now="" same=0
  for _ in $(seq 1 "$(scaled 50)"); do
    now=$(picture "$1")
    if [ "$now" = "$last" ]; then
      same=$((same + 1))
      [ "$same" -ge 2 ] && break
    else
      same=0
    fi
    last=$now
    sleep 0.1
  done
  echo "$now"
}

differs_from() { [ "$(picture "$1")" != "$2" ]; }

# Waits until the window's picture differs from the one given, then until it holds still.
# Usage: [WAIT_SECONDS=N] moved_from PID WINDOW PICTURE
moved_from() { wait_until "$1" differs_from "$2" "$3" && still_picture "$2" >/dev/null; }

has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# Gives the window the keyboard focus and waits until it has it.
# Usage: focus_window WINDOW PID
focus_window() {
  xdotool windowraise "$1" windowfocus "$1" 2>/dev/null
  wait_until "$2" has_focus "$1"
}

# Presses the frame's Cancel button until the program ends (40 s at most, scaled), then waits for it and prints its exit code. Cancel sits in the bottom-right
# corner, inside the row's and the button's borders; a loaded machine may still be laying the
# frame out when it first shows, so it clicks until the program ends.
# Usage: press_cancel WINDOW PID
press_cancel() {
  local window="$1" pid="$2"
  for _ in $(seq 1 "$(scaled 20)"); do
    eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null)" || break
    xdotool windowraise "$window" 2>/dev/null
    xdotool mousemove --window "$window" $((WIDTH - 50)) $((HEIGHT - 25)) click 1 2>/dev/null
    for _ in $(seq 1 20); do
      kill -0 "$pid" 2>/dev/null || break 2
      sleep 0.1
    done
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "the frame did not end after Cancel" >&2
    kill "$pid"
  fi
  wait "$pid"
  echo "exit=$?"
}
