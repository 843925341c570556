#!/bin/bash
# Opens the real window on a virtual display, takes its focus away and prints what it still costs.
set -euo pipefail
game=${1:?usage: background.sh PATH-OF-THE-GAME}
scratch=$(mktemp -d)
trap 'kill $(jobs -p); wait; rm -r "$scratch"' EXIT

read -r display < <(exec Xvfb -displayfd 1 -terminate -screen 0 1280x800x24 2>/dev/null)
export DISPLAY=:$display XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy
"$game" 2>/dev/null &
process=$!
sleep 2
xdotool windowfocus "$(xdotool search --sync --onlyvisible --name '^Pebble Cove Voyage$')" sleep 1 \
    mousemove 1279 799 windowfocus "$(xdotool search --maxdepth 0 --name '')" sleep 1

nanoseconds_used() { cat /proc/"$process"/task/*/schedstat | awk '{ used += $1 } END { printf "%.0f", used }'; }
before=$(nanoseconds_used)
sleep 10
awk -v used=$(($(nanoseconds_used) - before)) 'BEGIN { printf "In the background: %.2f%% of a core.\n", used / 1e8 }'
