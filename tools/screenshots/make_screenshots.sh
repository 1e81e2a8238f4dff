#!/bin/sh
# Makes the pictures in dist/screenshots/ with the simulation runner: the title menu, stage 1-1 in play
# (the autopilot burning its way with the fire power-up) and the two-player arena. The runner is
# deterministic, so a rerun gives the same files.
#   tools/screenshots/make_screenshots.sh [SIM]     (default build/glimmerdash-sim)
set -eu
cd "$(dirname "$0")/../.."
sim=${1:-build/glimmerdash-sim}
out=dist/screenshots
mkdir -p "$out"
"$sim" --state 3 --frames 100 --shot "100:$out/title.png" >/dev/null
"$sim" --autopilot 1-1-exit --frames 600 --shot "600:$out/level.png" >/dev/null
"$sim" --state 15 --frames 715 --input tools/screenshots/arena_round.txt --shot "715:$out/arena.png" >/dev/null
echo "made $out/title.png, $out/level.png and $out/arena.png"
