#!/usr/bin/env bash
# Kills the real program with SIGKILL at random moments, ROUNDS times while a child answers as
# fast as keys can be pressed and ROUNDS times in the middle of Save And Exit, and checks after
# each kill what a crash must never do:
#   - the activity log: every line whole and ending in CR LF, and the answers of every test
#     numbered 1, 2, 3... without a gap;
#   - the settings file: readable, and holding either all the old values or all the new ones of
#     the save that was cut short, never a mix; the hand-written lines around them untouched;
#   - after one more save that runs to its end, no temporary or lock file of the settings left.
# The settings file carries about a megabyte of comments, so a save takes long enough for kills
# to land inside it.
#
# Usage: bash test_kills.sh PATH-TO-ZizodAved [ROUNDS]        (ROUNDS of each kind, default 10)

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

e2e_setup "${1:?usage: bash test_kills.sh PATH-TO-ZizodAved [ROUNDS]}"
rounds=${2:-10}
[[ $rounds =~ ^[0-9]+$ ]] || e2e_fail "ROUNDS must be a number"

name='Kid'
main_title="^Bexo's Math - Current User: $name\$"
box_title="^Bexo's Math\$"

# A random delay of 0 to MAX milliseconds, as a value for sleep.
random_delay()
{
    local max=$1
    printf '0.%03d' $((RANDOM % (max + 1)))
}

# --- The settings file: the program's keys between two blocks of hand-written comments. -------
keys=(AdditionHigh AdditionLow SubtractionHigh MultiplicationLevel DivisionHigh NumberOfProblems)
values_a=(0.5 0 100 12 100 1000)
values_b=(0.9 0 99 9 90 999)
comments="$E2E_TMP/comments"
for ((i = 0; i < 12000; i++)); do
    printf '; hand-written note %05d: kept byte for byte by every save, whatever happens ....\r\n' "$i"
done >"$comments"
mkdir -p "$(dirname "$E2E_INI")"
{
    printf '[Setup]\r\n'
    printf 'PlaySounds=0\r\n'
    for i in "${!keys[@]}"; do printf '%s=%s\r\n' "${keys[i]}" "${values_a[i]}"; done
    printf 'LastOperation=+\r\n'
    cat "$comments"
} >"$E2E_INI"
comments_sum=$(grep '^; hand-written note' "$comments" | md5sum)

check_settings()
{
    local expected_old=$1 expected_new=$2
    grep -q $'^\\[Setup\\]\r$' "$E2E_INI" || e2e_fail "the settings file lost its section"
    [[ $(grep '^; hand-written note' "$E2E_INI" | md5sum) == "$comments_sum" ]] ||
        e2e_fail "the hand-written lines of the settings file changed"
    local i now=() old=() new=()
    for i in "${!keys[@]}"; do
        now+=("$(e2e_setting "${keys[i]}" | tr -d '\r')")
    done
    eval "old=(\"\${$expected_old[@]}\")"
    eval "new=(\"\${$expected_new[@]}\")"
    if [[ ${now[*]} == "${old[*]}" ]]; then
        echo old
    elif [[ ${now[*]} == "${new[*]}" ]]; then
        echo new
    else
        e2e_fail "the settings file mixes old and new values: ${now[*]} (old ${old[*]}, new ${new[*]})"
    fi
}

# --- The log: whole lines, and the answers of each test numbered without a gap. ----------------
check_log()
{
    [[ -s $E2E_LOG ]] || return 0
    [[ $(tail -c 2 "$E2E_LOG" | od -An -c | tr -d ' ') == '\r\n' ]] ||
        e2e_fail "the log does not end with CR LF after a kill"
    awk '
        { if (substr($0, length($0)) != "\r") { print "line " NR " has no CR LF"; bad = 1; exit } }
        /^Test Started: / { expected = 1; next }
        /^[0-9]+\.  / {
            n = $0; sub(/\..*/, "", n)
            if (n + 0 != expected) { print "line " NR ": answer " n ", expected " expected; bad = 1; exit }
            expected++
        }
        END { exit bad }' "$E2E_LOG" >"$E2E_TMP/log-check" ||
        e2e_fail "the log is damaged after a kill: $(cat "$E2E_TMP/log-check")"
}

killed_at_answers=0
answers_before=0
e2e_note "killing the program $rounds times while it answers"
for ((round = 1; round <= rounds; round++)); do
    e2e_start_with_name "$name" "$box_title" "$main_title"
    e2e_kill_while_answering "$E2E_WINDOW" 600
    check_log
    answers=$(grep -c '^[0-9]*\.  ' "$E2E_LOG" || true)
    ((answers > answers_before)) && killed_at_answers=$((killed_at_answers + 1))
    answers_before=$answers
done
e2e_note "$rounds kills while answering: log whole, answers numbered without a gap ($answers_before answers; $killed_at_answers rounds had answered before the kill)"

# --- Save And Exit: the kill lands at a random moment of the save. -----------------------------
current=values_a
next=values_b
saw_old=0
saw_new=0
e2e_note "killing the program $rounds times in the middle of Save And Exit"
for ((round = 1; round <= rounds; round++)); do
    e2e_start_with_name "$name" "$box_title" "$main_title"
    main=$E2E_WINDOW
    # Setup is the seventh stop of the tab order from Check It!.
    e2e_keys "$main" Tab Tab Tab Tab Tab Tab space
    e2e_wait_window "^Bexo's Math - Setup Options\$"
    options=$E2E_WINDOW
    eval "typed=(\"\${$next[@]}\")"
    # The five range boxes, then past Save And Exit to the problem count, and back.
    e2e_focus "$options"
    for i in 0 1 2 3 4; do
        xdotool key --delay 5 ctrl+a
        xdotool type --delay 5 "${typed[i]}"
        xdotool key --delay 5 Tab
    done
    xdotool key --delay 5 Tab ctrl+a
    xdotool type --delay 5 "${typed[5]}"
    # The About window opens only once every key before it has been handled, so the kill below
    # is timed from the press of Save And Exit itself, not from a queue of typing.
    xdotool key --delay 5 Tab space
    e2e_wait_window "^About Bexo's Math\$"
    e2e_keys "$E2E_WINDOW" Escape
    e2e_wait_closed "$E2E_WINDOW"
    e2e_keys "$options" shift+Tab shift+Tab
    xdotool key --delay 0 space &
    if ((round % 2)); then
        # Inside the save: from the moment it takes its lock, while it reads the file, writes
        # the new one, syncs it and puts it in the old one's place.
        deadline=$((SECONDS + 2))
        until [[ -e $E2E_INI.lock ]]; do
            ((SECONDS < deadline)) || break
        done
        # A few milliseconds at the most, counted out in the shell: starting sleep would take
        # longer than what is left of the save.
        for ((spin = RANDOM % 15000; spin > 0; spin--)); do :; done
    else
        # Anywhere around it: from the press of Save And Exit.
        sleep "$(random_delay 60)"
    fi
    kill -KILL "$E2E_APP_PID"
    wait "$E2E_APP_PID" 2>/dev/null || true
    E2E_APP_PID=""
    outcome=$(check_settings "$current" "$next") || exit 1
    if [[ $outcome == new ]]; then
        saw_new=$((saw_new + 1))
        swap=$current
        current=$next
        next=$swap
    else
        saw_old=$((saw_old + 1))
    fi
    check_log
done
e2e_note "$rounds kills in Save And Exit: never a mix ($saw_old left all old values, $saw_new all new)"

# One more save that runs to its end clears what the kills left behind.
e2e_start_with_name "$name" "$box_title" "$main_title"
main=$E2E_WINDOW
e2e_keys "$main" Tab Tab Tab Tab Tab Tab space
e2e_wait_window "^Bexo's Math - Setup Options\$"
options=$E2E_WINDOW
e2e_keys "$options" shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
e2e_wait_closed "$options"
kill -TERM "$E2E_APP_PID" 2>/dev/null || true
wait "$E2E_APP_PID" 2>/dev/null || true
E2E_APP_PID=""
left=$(find "$(dirname "$E2E_INI")" -maxdepth 1 -name 'ZizodAved.ini?*' -printf '%f ')
[[ -z $left ]] || e2e_fail "files the kills left beside the settings file: $left"
check_settings "$current" "$next" >/dev/null
check_log
e2e_note "passed"
