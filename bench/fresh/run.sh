#!/usr/bin/env bash
# Times the README's two commands on a brand-new machine: each in a fresh minimal Debian 12 root
# made from packages (scripts/fresh-root.sh), from the command's start, through the download and
# installation of the packages and the build, to
#   - run.sh: the name prompt on the screen (a private X server of this machine, shared with the
#     root, watched from outside);
#   - test.sh: its last line.
# Making the root itself (mmdebstrap) stands for installing the machine and is timed apart.
#
#   bash bench/fresh/run.sh [run|test]...    both when none is named; as root
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

which=("$@")
[[ ${#which[@]} -gt 0 ]] || which=(run test)

work=$(mktemp -d "${TMPDIR:-/var/tmp}/zizodaved-fresh.XXXXXX")
xvfb_pid=
cleanup() {
    [[ -z $xvfb_pid ]] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT

elapsed() {
    awk -v from="$1" -v to="$EPOCHREALTIME" 'BEGIN { printf "%.0f", to - from }'
}

# report COMMAND WHAT SECONDS OUTPUT: the time in all, and without the making of the root.
report() {
    local root_seconds
    root_seconds=$(grep -oP '^fresh-root: a minimal Debian 12 root in \K[0-9]+' "$4" || echo 0)
    printf '%s: %s after %d s; without making the root (%d s): %d s\n' "$1" "$2" "$3" \
        "$root_seconds" $(($3 - root_seconds))
    grep -E 'newly installed|^Need to get' "$4" | sed 's/^/    /'
}

time_run() {
    local display=:$((100 + RANDOM % 400))
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    local started=$EPOCHREALTIME
    bash scripts/fresh-root.sh --display "$display" -- bash scripts/run.sh >"$work/run.out" 2>&1 &
    local root_pid=$!
    # The name prompt is the program's first window, titled with the program's name.
    until DISPLAY=$display xdotool search --onlyvisible --name "^Bexo's Math\$" >/dev/null 2>&1; do
        if ! kill -0 "$root_pid" 2>/dev/null; then
            echo "run.sh ended before the name prompt appeared:" >&2
            tail -n 30 "$work/run.out" >&2
            return 1
        fi
        sleep 0.2
    done
    local seconds
    seconds=$(elapsed "$started")
    kill -- "$root_pid" 2>/dev/null || true
    wait "$root_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
    report run.sh "the name prompt on the screen" "$seconds" "$work/run.out"
}

time_test() {
    local started=$EPOCHREALTIME status=0
    bash scripts/fresh-root.sh -- bash scripts/test.sh >"$work/test.out" 2>&1 || status=$?
    report test.sh "its last line (exit $status)" "$(elapsed "$started")" "$work/test.out"
    grep -E 'tests passed|Total Test time' "$work/test.out" | sed 's/^/    /'
}

for command in "${which[@]}"; do
    case $command in
    run) time_run ;;
    test) time_test ;;
    *)
        echo "usage: bash bench/fresh/run.sh [run|test]..." >&2
        exit 2
        ;;
    esac
done
