#!/bin/bash
# Frames per second of the autopilot's whole game in the simulation runner, drawing every frame
# against null drawing, side by side in one run. Usage: bench/null_drawing_fps.sh [build folder] [frames]
set -euo pipefail
cd "$(dirname "$0")/.."
sim="${1:-build}/glimmerdash-sim"
frames="${2:-9600}"

# Prints "<wall seconds> <cpu seconds>" of one run.
measure() {
  local TIMEFORMAT='%R %U %S'
  { time "$sim" --autopilot game --frames "$frames" "$@" >/dev/null 2>&1; } 2>&1 | awk '{ print $1, $2 + $3 }'
}

read -r real_wall real_cpu < <(measure --draw)
read -r null_wall null_cpu < <(measure)
awk -v f="$frames" -v rw="$real_wall" -v rc="$real_cpu" -v nw="$null_wall" -v nc="$null_cpu" 'BEGIN {
  printf "%-14s %8s %8s %10s %10s\n", "drawing", "wall s", "cpu s", "fps wall", "fps cpu"
  printf "%-14s %8.1f %8.1f %10.0f %10.0f\n", "real (--draw)", rw, rc, f / rw, f / rc
  printf "%-14s %8.1f %8.1f %10.0f %10.0f\n", "null", nw, nc, f / nw, f / nc
  printf "null/real frame rate: %.1fx (wall), %.1fx (cpu)\n", rw / nw, rc / nc
}'
