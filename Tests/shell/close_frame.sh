#!/usr/bin/env bash
# Starts the program stand-alone with the arguments, waits for its visible "Tamsel" frame,
# optionally types keys into it (xdotool key names, e.g. a menu command), presses the
# frame's Cancel button (the right-most button of the bottom row) and prints the exit code.
# Usage: close_frame.sh [--keys "KEY..."] PROGRAM [ARGUMENT...]
set -u
# shellcheck source=frame_actions.sh
. "$(dirname "$0")/frame_actions.sh"
keys=""
if [ "${1:-}" = "--keys" ]; then
  keys="$2"
  shift 2
fi
program="$1"
shift
"$program" "$@" &
pid=$!
window=$(wait_for_window '^Tamsel$' "$pid")
if [ -z "$window" ]; then
  echo "no visible Tamsel frame" >&2
  kill "$pid" 2>/dev/null
  wait "$pid"
  exit 2
fi
if [ -n "$keys" ]; then
  focus_window "$window" "$pid" || echo "the frame did not take the focus" >&2
  # shellcheck disable=SC2086 # one word per key
  xdotool key --delay 100 $keys 2>/dev/null
fi
press_cancel "$window" "$pid"
