#!/usr/bin/env bash
# The progress program as a parent would use it, through the real window and the keyboard: first
# with no history at all, then on a generated history of three children in the user's own data
# folder. It switches between the three views, picks the multiplication grid and all of the
# history, exports the tests as CSV through the save dialog, and quits; the remembered choices
# must be in its settings file. Screenshots of the views are kept in ZIZOD_SCREENSHOT_DIR when
# that is set.
#
# Usage: bash test_progress.sh PATH-TO-ZizodAvedProgress PATH-TO-generate_history

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

generator=${2:?usage: bash test_progress.sh PATH-TO-ZizodAvedProgress PATH-TO-generate_history}
[[ -x $generator ]] || { echo "not an executable: $generator" >&2; exit 1; }
e2e_setup "$1"

title="^Bexo's Math Progress\$"
history="$HOME/.local/share/ZizodAved/history.sqlite"
settings="$XDG_CONFIG_HOME/ZizodAved/ZizodAvedProgress.ini"
E2E_INI=$settings

# e2e_shot NAME: a picture of the progress window.
e2e_shot()
{
    import -window "$main" "$E2E_TMP/progress-$1.png" || e2e_fail "no screenshot of $1"
    if [[ -n ${ZIZOD_SCREENSHOT_DIR:-} ]]; then
        mkdir -p "$ZIZOD_SCREENSHOT_DIR"
        cp "$E2E_TMP/progress-$1.png" "$ZIZOD_SCREENSHOT_DIR/"
    fi
}

# No history yet: the window still opens, says so, and quits with Ctrl+Q.
e2e_start_program
e2e_wait_window "$title"
main=$E2E_WINDOW
[[ ! -e $history ]] || e2e_fail "the progress program created $history"
e2e_shot empty
e2e_keys "$main" ctrl+q
e2e_wait_exit
[[ $E2E_APP_EXIT -eq 0 ]] || e2e_fail "the program ended with exit code $E2E_APP_EXIT"

# A history where the practice program keeps it: three children over the last 60 days.
mkdir -p "$(dirname "$history")"
"$generator" "$history" 6000 3 60 >"$E2E_TMP/generator.out" || e2e_fail "no history generated"
started=$EPOCHREALTIME
e2e_start_program
e2e_wait_window "$title"
main=$E2E_WINDOW
e2e_note "window shown $(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }') s after start"

# The three views, each reached with its key, each looking different from the others. Nothing
# here tells when a view has been painted but its picture, so each waits for a new one.
e2e_wait_new_shot()
{
    local name=$1 previous=$2
    local deadline=$((SECONDS + E2E_TIMEOUT))
    while true; do
        e2e_shot "$name"
        cmp -s "$E2E_TMP/progress-$name.png" "$previous" || return 0
        ((SECONDS < deadline)) || e2e_fail "the $name view looks the same as before"
        sleep 0.2
    done
}
# Alt+C to the child chooser and Down for the second child.
e2e_shot first
e2e_keys "$main" alt+c Down
e2e_wait_new_shot tests "$E2E_TMP/progress-first.png"
e2e_keys "$main" ctrl+2
e2e_wait_new_shot trends "$E2E_TMP/progress-tests.png"
e2e_keys "$main" ctrl+3
e2e_wait_new_shot facts-first "$E2E_TMP/progress-trends.png"
# Alt+M to the mode chooser and M for multiplication; Alt+P to the period and End for all.
e2e_keys "$main" alt+m m alt+p End
e2e_wait_new_shot facts "$E2E_TMP/progress-facts-first.png"
for name in first facts-first; do
    rm -f "$E2E_TMP/progress-$name.png" "${ZIZOD_SCREENSHOT_DIR:-/nonexistent}/progress-$name.png"
done

csv="$E2E_TMP/tests.csv"
e2e_export_tests_csv "$main" "$csv"
header=$(head -n 1 "$csv")
[[ $header == $'Child,Started,Ended,Mode,Problems planned,Problems answered,Right,Wrong,Percentage,Time taken,Seconds taken,Median seconds per answer,Weak facts first\r' ]] ||
    e2e_fail "the CSV header reads '$header'"
records=$(($(wc -l <"$csv") - 1))
((records > 10)) || e2e_fail "the CSV holds $records tests"
e2e_note "exported $records tests"

e2e_keys "$main" ctrl+q
e2e_wait_exit
[[ $E2E_APP_EXIT -eq 0 ]] || e2e_fail "the program ended with exit code $E2E_APP_EXIT"
grep -qx 'Period=all' "$settings" || e2e_fail "the period chosen was not remembered"
grep -q '^Geometry=' "$settings" || e2e_fail "the window geometry was not remembered"

e2e_note "PASS"
