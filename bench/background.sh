#!/bin/bash
# Opens the real window on a virtual display and prints what it costs, first in front and untouched on the title,
# then with its focus taken away.
set -euo pipefail
game=${1:?usage: background.sh PATH-OF-THE-GAME}
scratch=$(mktemp -d)
trap 'kill $(jobs -p); wait; rm -r "$scratch"' EXIT

read -r display < <(exec Xvfb -displayfd 1 -terminate -screen 0 1280x800x24 2>/dev/null)
export DISPLAY=:$display XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy
"$game" 2>/dev/null &
process=$!
sleep 2

nanoseconds_used() { cat /proc/"$process"/task/*/schedstat | awk '{ used += $1 } END { printf "%.0f", used }'; }
# Ten seconds of every thread of the game, as a share of one core.
share_of_a_core() {
    local before
    before=$(nanoseconds_used)
    sleep 10
    awk -v used=$(($(nanoseconds_used) - before)) 'BEGIN { printf "%.2f", used / 1e8 }'
}

xdotool windowfocus "$(xdotool search --sync --onlyvisible --name '^Pebble Cove Voyage$')" sleep 1 \
    mousemove 1279 799 sleep 4
echo "In front, untouched on the title: $(share_of_a_core)% of a core."
xdotool windowfocus "$(xdotool search --maxdepth 0 --name '')" sleep 1
echo "In the background: $(share_of_a_core)% of a core."
