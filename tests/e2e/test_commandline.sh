#!/usr/bin/env bash
# Each program answers --help and --version on the terminal and ends, as desktop programs do,
# before any window opens; --version gives the version the About window shows. An option it does
# not know is refused the same way.
#
# Usage: bash test_commandline.sh VERSION PROGRAM...
set -euo pipefail
version=${1:?usage: bash test_commandline.sh VERSION PROGRAM...}
shift
(($# > 0)) || { echo "usage: bash test_commandline.sh VERSION PROGRAM..." >&2; exit 2; }

failures=0
fail()
{
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

work=$(mktemp -d "${TMPDIR:-/tmp}/zizodaved-commandline.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Runs PROGRAM with ARGUMENTS on the offscreen platform, in a home of its own, for at most 30
# seconds (a program that opens its window instead never ends by itself); sets status, out, err.
run()
{
    local program=$1
    shift
    status=0
    env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        XDG_DATA_HOME="$work/home/.local/share" XDG_STATE_HOME="$work/home/.local/state" \
        QT_QPA_PLATFORM=offscreen timeout 30 "$program" "$@" >"$work/out" 2>"$work/err" ||
        status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

for program in "$@"; do
    name=$(basename "$program")
    mkdir -p "$work/home"

    run "$program" --version
    ((status == 0)) || fail "$name --version ended with $status"
    [[ $out == "$name $version" ]] || fail "$name --version printed '$out', not '$name $version'"

    for option in --help -h; do
        run "$program" "$option"
        ((status == 0)) || fail "$name $option ended with $status"
        [[ $out == *"Usage: "*"$name"* ]] || fail "$name $option printed no usage: $out"
        for listed in --help --version; do
            [[ $out == *"$listed"* ]] || fail "$name $option does not list $listed: $out"
        done
    done

    run "$program" --no-such-option
    ((status != 0 && status != 124)) || fail "$name --no-such-option ended with $status"
    [[ $err == *"Unknown option"*"no-such-option"* ]] ||
        fail "$name --no-such-option said: $err"

    # Nothing of the user's was made on the way: no settings, log or history.
    leftovers=$(find "$work/home" -mindepth 1 -type f)
    [[ -z $leftovers ]] || fail "$name made files: $leftovers"
    rm -rf "$work/home"
done

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "PASS"
