#!/usr/bin/env bash
# The start-up benchmark: how long after its exec each program's first window is first drawn (what
# the user sees first), when it was mapped, and the peak memory, for the floor programs and the
# practice program side by side.
#
#   bash bench/startup/run.sh [-n RUNS] [-b BUILD-FOLDER] [-s] [-r FILE]
#                             [-c [LABEL=]OTHER-BUILD-FOLDER]...
#
# -c adds the practice program of another build (an older commit's, or one with a start-up device
# taken out) as a row LABEL ("compared" unless named), run in the same turns, so a change is
# measured against what it changes in one run; it may be given several times. -s runs the practice
# programs with sounds on (PlaySounds=1), so they load the sound module once the window is drawn.
# -r keeps every run's figures in FILE ("row map_ms drawn_ms cpu_ms peak_kib settled_peak_kib").
#
# Runs every program RUNS times (15 unless told), one after the other in turn, under a virtual X
# server of its own with no window manager and a session bus of its own (as on a desktop, where
# one is always there), and prints for each the median time from exec to the first drawing of its
# first window with the quartiles around it, the median and minimum time to the map, the processor
# time and the peak resident memory (VmHWM) at the map, the peak memory one second after the
# drawing, and the first drawing's ratio to the text window's. The practice program runs from a
# copy in a temporary folder with its own home, settings (PlaySounds=0 unless -s), log and history,
# and a sound server address that leads nowhere. It is a benchmark: it reports figures and fails
# only when a program cannot be run or maps no window.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

runs=15
build=build
compared=()
sounds=0
raw=""
while getopts n:b:c:sr: option; do
    case $option in
    n) runs=$OPTARG ;;
    b) build=$OPTARG ;;
    c) compared+=("$OPTARG") ;;
    s) sounds=1 ;;
    r) raw=$OPTARG ;;
    *)
        echo "usage: bash bench/startup/run.sh [-n RUNS] [-b BUILD-FOLDER] [-s] [-r FILE]" \
            "[-c [LABEL=]OTHER-BUILD-FOLDER]..." >&2
        exit 2
        ;;
    esac
done

floors=$build/bench/startup
watcher=$floors/startupMapWatcher
for file in "$watcher" "$floors/startupEmptyWindow" "$floors/startupTextWindow" \
    "$floors/startupBarePrompt" "$build/bin/ZizodAved"; do
    [[ -x $file ]] || {
        echo "missing $file: build first (cmake --build --preset default)" >&2
        exit 1
    }
done
for tool in Xvfb dbus-daemon; do
    command -v "$tool" >/dev/null || {
        echo "missing $tool" >&2
        exit 1
    }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/zizodaved-startup.XXXXXX")
xvfb_pid=""
bus_pid=""
cleanup()
{
    local pid
    for pid in $bus_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# copy_program BUILD-FOLDER FOLDER: the practice program as it is installed, the executable with
# its wave files in bin/ and the modules it loads at run time in lib/zizodaved/.
copy_program()
{
    local from=$1 to=$2
    [[ -x $from/bin/ZizodAved ]] || {
        echo "missing $from/bin/ZizodAved: build it first" >&2
        exit 1
    }
    mkdir -p "$to/bin"
    cp "$from/bin/ZizodAved" "$from"/bin/*.wav "$to/bin/"
    if [[ -d $from/lib/zizodaved ]]; then
        mkdir -p "$to/lib"
        cp -r "$from/lib/zizodaved" "$to/lib/"
    fi
}
copy_program "$build" "$work/program"

export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache"
export XDG_STATE_HOME="$HOME/.local/state"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME/ZizodAved" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[Setup]\r\nPlaySounds=%d\r\n' "$sounds" >"$XDG_CONFIG_HOME/ZizodAved/ZizodAved.ini"
export PULSE_SERVER="unix:$work/no-sound-server"
export LC_ALL=C.UTF-8
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS QT_DEBUG_PLUGINS

: >"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.out" 2>&1 &
xvfb_pid=$!
for _ in $(seq 300); do
    grep -qE '^[0-9]+$' "$work/display" && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
grep -qE '^[0-9]+$' "$work/display" || {
    cat "$work/xvfb.out" >&2
    echo "Xvfb did not start" >&2
    exit 1
}
export DISPLAY=":$(head -n 1 "$work/display")"

# Without a session bus, the first program to look for one would start one through dbus-launch
# and be timed for it.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >/dev/null 2>&1 &
bus_pid=$!
for _ in $(seq 100); do
    [[ -s $work/bus ]] && break
    sleep 0.05
done
[[ -s $work/bus ]] || {
    echo "the session bus did not start" >&2
    exit 1
}
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

names=(empty text prompt zizodaved)
programs=("$floors/startupEmptyWindow" "$floors/startupTextWindow" "$floors/startupBarePrompt"
    "$work/program/bin/ZizodAved")
for other in "${compared[@]}"; do
    label=compared
    [[ $other == *=* ]] && label=${other%%=*} other=${other#*=}
    [[ $label =~ ^[A-Za-z0-9_.-]+$ && ! " ${names[*]} " =~ " $label " ]] || {
        echo "-c $label: a row needs a name of its own (letters, digits, - _ .)" >&2
        exit 2
    }
    copy_program "$other" "$work/rows/$label"
    names+=("$label")
    programs+=("$work/rows/$label/bin/ZizodAved")
done

# One run: appends "name map_ms paint_ms cpu_ms hwm_kib settled_kib" to the results.
measure()
{
    local name=$1 program=$2 line
    line=$("$watcher" --settle-ms 1000 "$program") || {
        echo "$name: no window (see above)" >&2
        exit 1
    }
    # map_ms=.. paint_ms=.. cpu_ms=.. hwm_kib=.. settled_hwm_kib=.. window=..
    awk -v name="$name" '{
        for (i = 1; i <= NF; ++i) { split($i, pair, "="); value[pair[1]] = pair[2] }
        print name, value["map_ms"], value["paint_ms"], value["cpu_ms"], value["hwm_kib"],
            value["settled_hwm_kib"]
    }' <<<"$line" >>"$work/results"
}

# A first run of each fills the system's file cache and the font cache, and is not counted.
for i in "${!names[@]}"; do
    measure "${names[i]}" "${programs[i]}"
done
: >"$work/results"
echo "startup benchmark: $runs runs of each program, in turn, on display $DISPLAY ($(nproc) cores)"
for ((run = 0; run < runs; ++run)); do
    for i in "${!names[@]}"; do
        measure "${names[i]}" "${programs[i]}"
    done
done

[[ -z $raw ]] || cp "$work/results" "$raw"

median()
{
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
minimum()
{
    sort -n | head -n 1
}
# quartile Q: the value a quarter (Q=1) or three quarters (Q=3) of the way up, interpolated.
quartile()
{
    sort -n | awk -v q="$1" '{ v[NR] = $1 } END {
        at = 1 + (NR - 1) * q / 4; low = int(at)
        print (low < NR) ? v[low] + (at - low) * (v[low + 1] - v[low]) : v[low]
    }'
}
column()
{
    awk -v name="$1" -v field="$2" '$1 == name { print $field }' "$work/results"
}

declare -A map_median map_min paint_median paint_low paint_high cpu_median hwm_median settled_median
for name in "${names[@]}"; do
    map_median[$name]=$(column "$name" 2 | median)
    map_min[$name]=$(column "$name" 2 | minimum)
    paint_median[$name]=$(column "$name" 3 | median)
    paint_low[$name]=$(column "$name" 3 | quartile 1)
    paint_high[$name]=$(column "$name" 3 | quartile 3)
    cpu_median[$name]=$(column "$name" 4 | median)
    hwm_median[$name]=$(column "$name" 5 | median)
    settled_median[$name]=$(column "$name" 6 | median)
done

echo "times in ms from exec, medians unless marked: drawn = first drawing of the first window, with"
echo "its quartiles; map = that window mapped; cpu and peak memory at the map; x text = drawn over"
echo "the text window's drawn"
printf '%-13s %7s %13s %7s %7s %7s %9s %9s %7s\n' program drawn "(quartiles)" map "map min" \
    cpu "peak MiB" "+1 s MiB" "x text"
for name in "${names[@]}"; do
    awk -v name="$name" -v paint="${paint_median[$name]}" -v low="${paint_low[$name]}" \
        -v high="${paint_high[$name]}" -v median="${map_median[$name]}" \
        -v min="${map_min[$name]}" -v cpu="${cpu_median[$name]}" \
        -v hwm="${hwm_median[$name]}" -v settled="${settled_median[$name]}" \
        -v textPaint="${paint_median[text]}" 'BEGIN {
        printf "%-13s %7.1f %6.1f-%-6.1f %7.1f %7.1f %7.1f %9.1f %9.1f %7.2f\n", name, paint, low,
            high, median, min, cpu, hwm / 1024, settled / 1024, paint / textPaint
    }'
done

# The goals the practice program is held to, as figures; nothing here fails.
awk -v zizod="${paint_median[zizodaved]}" -v text="${paint_median[text]}" \
    -v prompt="${paint_median[prompt]}" -v zizodHwm="${hwm_median[zizodaved]}" \
    -v textHwm="${hwm_median[text]}" 'BEGIN {
    printf "name prompt drawn / text window drawn: %.2fx (goal 1.15x or less)\n", zizod / text
    printf "name prompt drawn - bare prompt drawn: %+.1f ms (goal 0 or less)\n", zizod - prompt
    printf "peak memory over the text window: %+.1f MiB (goal 5 MiB or less)\n",
        (zizodHwm - textHwm) / 1024
}'
