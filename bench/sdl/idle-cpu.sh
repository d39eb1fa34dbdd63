#!/usr/bin/env bash
# The CPU the game's own thread (and the whole process, the GL rasteriser's threads included) uses over
# 10 s in a real window under Xvfb, in three situations: the board waiting to be touched, the countdown
# running with no finger on the screen, and a finger tracing round and round over the dice. Prints the
# clock ticks used and the share of one core, and the frames run and drawn (from --timing).
#
#   bench/sdl/idle-cpu.sh [VORKAL [RESOURCES]]   # defaults: build/release/app/vorkal, its resources
#
# Needs Xvfb and xdotool (installed on demand). Run it on an otherwise quiet machine.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps xvfb xdotool
bin="${1:-build/release/app/vorkal}"
resources="${2:-build/release/resources}"
seconds="${SECONDS_MEASURED:-10}"
hz="$(getconf CLK_TCK)"
work="$(mktemp -d)"
display=":$((100 + RANDOM % 400))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY="$display" SDL_AUDIODRIVER=dummy
sleep 1

# utime + stime of a thread (or of the whole process), in clock ticks.
ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "$1"; }

measure() {
    local name="$1" action="$2"
    "$bin" --resources "$resources" --store "$work/$name.db" --scene boardgame --seed 1 --timing \
        >"$work/$name.out" 2>&1 &
    local pid=$!
    local window
    window="$(xdotool search --sync --pid "$pid" --onlyvisible | head -1)"
    sleep 2
    local gx gy
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y)=')"
    gx=$X
    gy=$Y
    if [ "$action" != waiting ]; then
        xdotool mousemove $((gx + 270)) $((gy + 700)) click 1
        sleep 2
    fi
    local tracer=""
    if [ "$action" = tracing ]; then
        xdotool mousemove $((gx + 230)) $((gy + 440)) mousedown 1
        # Round and round over the middle dice, about 120 moves a second.
        (
            end=$((SECONDS + seconds + 1))
            while [ $SECONDS -lt $end ]; do
                for p in "230 440" "310 440" "310 520" "230 520"; do
                    set -- $p
                    xdotool mousemove $((gx + $1)) $((gy + $2)) sleep 0.008
                    xdotool mousemove $((gx + ($1 + 270) / 2)) $((gy + ($2 + 480) / 2)) sleep 0.008
                done
            done
        ) &
        tracer=$!
        sleep 0.3
    fi
    local before_thread before_all
    before_thread="$(ticks "/proc/$pid/task/$pid/stat")"
    before_all="$(ticks "/proc/$pid/stat")"
    sleep "$seconds"
    local after_thread after_all
    after_thread="$(ticks "/proc/$pid/task/$pid/stat")"
    after_all="$(ticks "/proc/$pid/stat")"
    [ -n "$tracer" ] && kill "$tracer" 2>/dev/null && wait "$tracer" 2>/dev/null || true
    kill -TERM "$pid"
    wait "$pid" || true
    local thread=$((after_thread - before_thread)) all=$((after_all - before_all))
    printf '%-9s game thread %4d ticks (%5.1f %% of a core)   whole process %4d ticks (%5.1f %%)   %s\n' \
        "$name" "$thread" "$(awk "BEGIN { print $thread * 100 / ($hz * $seconds) }")" "$all" \
        "$(awk "BEGIN { print $all * 100 / ($hz * $seconds) }")" \
        "$(grep -o '[0-9]* frames[^,]*' "$work/$name.out" || true)"
}

measure waiting waiting
measure countdown countdown
measure tracing tracing
