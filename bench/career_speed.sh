#!/bin/sh
# The speed lines of two whole careers, each a process of its own as a player
# would run it: `bench/career_speed.sh [build dir] [core]` (release, core 9).
build=${1:-build/release}
core=${2:-9}
arena="$build/src/app/arena"
echo "survival, --autoplay 100 --seed 3: $(taskset -c "$core" "$arena" --headless --fast --autoplay 100 --seed 3 | tail -n 1)"
echo "zombie, --autoplay 30 --mode zombie --seed 5: $(taskset -c "$core" "$arena" --headless --fast --autoplay 30 --mode zombie --seed 5 | tail -n 1)"
