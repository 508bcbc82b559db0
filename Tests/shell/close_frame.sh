#!/usr/bin/env bash
# Starts the program with the arguments, waits for its visible frame, optionally types keys
# into it (xdotool key names, e.g. a menu command) and waits until the frame shows what they
# asked for, presses the frame's Cancel button (the right-most button of the bottom row) and
# prints the exit code.
#   --title PATTERN   the frame's title ("^Tamsel$", the stand-alone frame's, unless given)
#   --keys "KEY..."   the keys typed
#   --shown SECONDS   after the keys, waits up to SECONDS until the frame's picture has changed
#                     and holds still, and says so on stderr when it did not change
# Usage: close_frame.sh [--title PATTERN] [--keys "KEY..." [--shown SECONDS]] PROGRAM [ARGUMENT...]
set -u
# shellcheck source=frame_actions.sh
. "$(dirname "$0")/frame_actions.sh"
title='^Tamsel$'
keys=""
shown=""
while [ $# -gt 0 ]; do
  case "$1" in
    --title) title="$2" ;;
    --keys) keys="$2" ;;
    --shown) shown="$2" ;;
    *) break ;;
  esac
  shift 2
done
program="$1"
shift
"$program" "$@" &
pid=$!
window=$(wait_for_window "$title" "$pid")
if [ -z "$window" ]; then
  echo "no visible frame" >&2
  kill "$pid" 2>/dev/null
  wait "$pid"
  exit 2
fi
if [ -n "$keys" ]; then
  focus_window "$window" "$pid" || echo "the frame did not take the focus" >&2
  before=$(still_picture "$window")
  # shellcheck disable=SC2086 # one word per key
  xdotool key --delay 100 $keys 2>/dev/null
  if [ -n "$shown" ]; then
    WAIT_SECONDS="$shown" moved_from "$pid" "$window" "$before" ||
      echo "the frame's picture did not change within $shown s after the keys" >&2
  fi
fi
press_cancel "$window" "$pid"
