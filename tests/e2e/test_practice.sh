#!/usr/bin/env bash
# One practice session as a child would have it, driven through the real windows with the
# keyboard: the name prompt, an empty answer turned back, an addition problem, a switch to
# division, a division test of three problems with one wrong answer, and declining another test.
# Afterwards the activity log must hold exactly that session, after what was in it before, and
# the settings must remember division as the last mode.
#
# Usage: bash test_practice.sh PATH-TO-ZizodAved

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

e2e_setup "${1:?usage: bash test_practice.sh PATH-TO-ZizodAved}"

# Ranges that leave one possible problem: addition 0 + 0, division 1 / 1.
e2e_write_settings \
    '[Setup]' \
    'LastOperation=+' \
    'PlaySounds=0' \
    'AdditionLow=0' \
    'AdditionHigh=0' \
    'DivisionHigh=1' \
    'NumberOfProblems=3'
# A log left by an earlier run, which this one must add to and not replace.
printf '%s\r\n' '' 'Application Shutdown: earlier run' >"$E2E_LOG"

name='Robin'
main_title="^Bexo's Math - Current User: $name\$"
box_title="^Bexo's Math\$"

e2e_start_with_name "$name" "$box_title" "$main_title"
main=$E2E_WINDOW

# The focus starts on Check It!, so Enter checks an empty answer: a message, nothing counted, and
# the focus moves to the answer box.
e2e_keys "$main" Return
e2e_wait_window "$box_title"
message=$E2E_WINDOW
e2e_keys "$message" Return
e2e_wait_closed "$message"

e2e_type "$main" 0
e2e_keys "$main" Return
e2e_wait_log_line "1.  0 + 0 = 0 - Correct Answer"

# Tab from the answer box reaches the division button; Space presses it and a new test starts,
# with a name prompt that offers the last name.
e2e_keys "$main" Tab space
e2e_wait_log_line "$name Changed The Mode To Division"
e2e_wait_window "$box_title"
prompt=$E2E_WINDOW
day_started=$(date +%F)
prompt_accepted=$EPOCHREALTIME
e2e_keys "$prompt" Return
e2e_wait_closed "$prompt"
e2e_wait_log_line "Currently in: Division Mode."
test_started=$EPOCHREALTIME

# The focus is back on the division button; Shift+Tab returns to the answer box.
e2e_keys "$main" shift+Tab
e2e_type "$main" 1
e2e_keys "$main" Return
e2e_wait_log_line "1.  1 / 1 = 1 - Correct Answer"

# Not synchronisation: the test has to last a couple of seconds for its time to mean something.
sleep 2

e2e_type "$main" 7
e2e_keys "$main" Return
e2e_wait_log_line "2.  1 / 1 = 7 - *** Wrong Answer***"
e2e_wait_window "$box_title"
message=$E2E_WINDOW
e2e_keys "$message" Return
e2e_wait_closed "$message"

answered_last=$EPOCHREALTIME
e2e_type "$main" 1
e2e_keys "$main" Return
e2e_wait_window "^Bexo's Math Results\$"
results=$E2E_WINDOW
results_shown=$EPOCHREALTIME
day_finished=$(date +%F)

# The results box offers Yes as its default; N presses its No button, which ends the program.
e2e_keys "$results" n
e2e_wait_exit
[[ $E2E_APP_EXIT -eq 0 ]] || e2e_fail "the program ended with exit code $E2E_APP_EXIT"

stamp='[^ ].* : [0-9].*'
e2e_check_log \
    '' \
    'Application Shutdown: earlier run' \
    '' \
    "Test Started: $stamp \\(User: $name\\)" \
    'Currently in: Addition Mode\.' \
    '1\.  0 \+ 0 = 0 - Correct Answer' \
    "$name Changed The Mode To Division" \
    '' \
    "Test Started: $stamp \\(User: $name\\)" \
    'Currently in: Division Mode\.' \
    '1\.  1 / 1 = 1 - Correct Answer' \
    '2\.  1 / 1 = 7 - \*\*\* Wrong Answer\*\*\*' \
    '3\.  1 / 1 = 1 - Correct Answer' \
    '' \
    "$name Finished 3 Problems In .*" \
    "$name Got 2 Problem\\(s\\) Correct and 1 Wrong\\." \
    'That Comes Out To 66\.6666666666667% Correct\.' \
    '' \
    "Application Shutdown: $stamp"

# The time the log gives must lie within what this script saw: the program reads its clock for the
# start after the name prompt is accepted and before the mode record appears, and for the end
# after the last answer is typed and before the results show.
if [[ $day_started == "$day_finished" ]]; then
    phrase=$(tr -d '\r' <"$E2E_LOG" | sed -n "s/^$name Finished 3 Problems In //p")
    if [[ $phrase =~ ^([0-9]+)\ Minute\(s\)\ and\ ([0-9]+)\ Second\(s\)\.$ ]]; then
        seconds=$((BASH_REMATCH[1] * 60 + BASH_REMATCH[2]))
    elif [[ $phrase =~ ^([0-9]+)\ Second\(s\)\.$ ]]; then
        seconds=${BASH_REMATCH[1]}
    else
        e2e_fail "the time taken reads '$phrase'"
    fi
    read -r shortest longest < <(awk -v accepted="$prompt_accepted" -v started="$test_started" \
        -v answered="$answered_last" -v shown="$results_shown" \
        'BEGIN { printf "%d %d\n", answered - started, shown - accepted + 1 }')
    ((seconds >= shortest && seconds <= longest)) ||
        e2e_fail "the log says the test took $seconds s; it took between $shortest and $longest s"
else
    e2e_note "the test ran across midnight; its time taken is not checked"
fi

last_operation=$(e2e_setting LastOperation)
[[ $last_operation == / ]] ||
    e2e_fail "LastOperation in the settings is '$last_operation', expected '/'"
[[ $(e2e_setting NumberOfProblems) == 3 ]] ||
    e2e_fail "saving the mode changed NumberOfProblems"

e2e_note "PASS"
