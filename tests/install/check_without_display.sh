#!/bin/sh
# The game binary's answers before any window: no display, an unreachable X server, its command line.
# Usage: check_without_display.sh GAME
set -u
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Runs the game with a clean environment apart from the given variables; status and output to files.
run() {
  env -i PATH="$PATH" HOME="$scratch" XDG_DATA_HOME="$scratch" "$@" >"$scratch/out" 2>"$scratch/err"
  echo $? >"$scratch/status"
}

expect() {
  status=$1
  stream=$2
  text=$3
  what=$4
  [ "$(cat "$scratch/status")" -eq "$status" ] || fail "$what: status $(cat "$scratch/status"), expected $status"
  grep -q -- "$text" "$scratch/$stream" || fail "$what: '$text' not on $stream"
}

run timeout 5 "$game"
expect 1 err "No display" "no DISPLAY or WAYLAND_DISPLAY"
run DISPLAY=:97531 timeout 5 "$game" --window
expect 1 err "No display" "an unreachable X server"
run timeout 5 "$game" --frobnicate
expect 2 err "unknown option '--frobnicate'" "an unknown option"
grep -q -- "--window" "$scratch/err" || fail "an unknown option: no usage"
run "$game" --help
expect 0 out "--fullscreen" "--help"

[ "$failures" -eq 0 ] || exit 1
echo "start-up answers pass"
