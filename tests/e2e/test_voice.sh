#!/usr/bin/env bash
# The voice as a family meets it, through the real windows of both programs: a child practises
# and hears nothing; the parent ticks "Read each problem aloud" for that child in the progress
# program; the child practises again and hears each problem, and the right answer after a wrong
# one while its message is still up. What is heard is what a private speech server (speech-
# dispatcher with espeak-ng) played into a private sound server's null sink, recorded; the
# programs reach the speech server alone, never the user's own. A picture of the progress window
# with the box ticked is kept in ZIZOD_SCREENSHOT_DIR when that is set.
#
# Usage: bash test_voice.sh PATH-TO-ZizodAved PATH-TO-ZizodAvedProgress PATH-TO-private_speech

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

usage="usage: bash test_voice.sh PATH-TO-ZizodAved PATH-TO-ZizodAvedProgress PATH-TO-private_speech"
progress=${2:?$usage}
servers=${3:?$usage}
for program in "$progress" "$servers"; do
    [[ -x $program ]] || { echo "not an executable: $program" >&2; exit 1; }
done
e2e_setup "${1:?$usage}"
practice=$E2E_EXE
# In a sanitizer build: Debian's speech client library reads the speech server's 13,000 voices
# with strstr, which the address sanitizer's checking wrapper makes take minutes, and Qt's
# speechd engine never frees the lists it gets from it (neither is this program's code).
export ASAN_OPTIONS="intercept_strstr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
cat "$(dirname "${BASH_SOURCE[0]}")/../support/speech-leaks.supp" >>"$E2E_TMP/leaks.supp"

# Loading the speech engine lists its 13,000 voices, seconds on an idle machine; a busy one gets
# much longer before a missing sound counts as a fault.
voice_timeout=${E2E_VOICE_TIMEOUT:-120}
# The null sink passes silence through as exact zeros; a little headroom still tells "nothing"
# apart from the quietest real sound.
silent_peak=16
rate=22050

# The private servers run until their standard input closes: when this script ends, however it
# ends, they stop and clean up after themselves.
mkfifo "$E2E_TMP/servers.stop"
"$servers" "$E2E_TMP" <"$E2E_TMP/servers.stop" >"$E2E_TMP/servers.out" 2>&1 &
servers_pid=$!
exec 7>"$E2E_TMP/servers.stop"
voice_cleanup()
{
    local status=$?
    exec 7>&-
    local deadline=$((SECONDS + E2E_TIMEOUT))
    while kill -0 "$servers_pid" 2>/dev/null && ((SECONDS < deadline)); do
        sleep 0.1
    done
    kill "$servers_pid" 2>/dev/null || true
    wait "$servers_pid" 2>/dev/null || true
    (exit "$status")
    e2e_cleanup
}
trap voice_cleanup EXIT

levels="$E2E_TMP/levels"
deadline=$((SECONDS + voice_timeout))
until [[ -f $E2E_TMP/environment ]]; do
    kill -0 "$servers_pid" 2>/dev/null || {
        cat "$E2E_TMP/servers.out" >&2
        e2e_fail "the private speech and sound servers did not start"
    }
    ((SECONDS < deadline)) || e2e_fail "the private servers were not up within ${voice_timeout}s"
    sleep 0.1
done
# shellcheck source=/dev/null
source "$E2E_TMP/environment"
e2e_note "private speech server at $SPEECHD_ADDRESS"

# The number of the first sample not yet recorded.
recorded()
{
    awk -v chunk=$((rate / 20)) 'END { print NR ? $1 + chunk : 0 }' "$levels"
}

# loudest_since SAMPLE: the loudest sample recorded from SAMPLE on.
loudest_since()
{
    awk -v from="$1" '$1 >= from && $2 > max { max = $2 } END { print max + 0 }' "$levels"
}

# wait_recorded SAMPLE: waits until the recording has gone past SAMPLE.
wait_recorded()
{
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until (($(recorded) > $1)); do
        ((SECONDS < deadline)) || e2e_fail "the sink's recording stopped before sample $1"
        sleep 0.1
    done
}

# wait_heard SAMPLE WHAT: waits until something is heard from SAMPLE on.
wait_heard()
{
    local deadline=$((SECONDS + voice_timeout))
    until (($(loudest_since "$1") > silent_peak)); do
        e2e_program_running || e2e_fail "the program ended before $2 was heard"
        ((SECONDS < deadline)) || e2e_fail "$2 was not heard within ${voice_timeout}s"
        sleep 0.1
    done
    e2e_note "heard $2 (loudest sample $(loudest_since "$1"))"
}

# wait_quiet: waits until the last half second recorded was silent.
wait_quiet()
{
    local deadline=$((SECONDS + voice_timeout))
    until (($(recorded) > rate / 2)) &&
        (($(loudest_since $(($(recorded) - rate / 2))) <= silent_peak)); do
        ((SECONDS < deadline)) || e2e_fail "the voice did not go quiet within ${voice_timeout}s"
        sleep 0.1
    done
}

# Ranges that leave one possible problem, 0 + 0, and two problems to a test.
e2e_write_settings \
    '[Setup]' \
    'LastOperation=+' \
    'PlaySounds=0' \
    'AdditionLow=0' \
    'AdditionHigh=0' \
    'NumberOfProblems=2'
name='Robin'
main_title="^Bexo's Math - Current User: $name\$"
box_title="^Bexo's Math\$"

# practise: starts the practice program and gives the name (over the one it offers); the answer
# box gets the focus the way a child finds it, by pressing Enter on an empty answer.
practise()
{
    e2e_start_program
    e2e_wait_window "$box_title"
    local prompt=$E2E_WINDOW
    e2e_keys "$prompt" ctrl+a
    e2e_type "$prompt" "$name"
    e2e_keys "$prompt" Return
    e2e_wait_closed "$prompt"
    e2e_wait_window "$main_title"
    main=$E2E_WINDOW
    e2e_keys "$main" Return
    e2e_dismiss_box "$box_title"
}

# 1. Nobody has asked for the voice: a whole test is silent.
wait_recorded $((rate / 10))
quiet_from=$(recorded)
practise
e2e_answer "$main" 7 "1.  0 + 0 = 7 - *** Wrong Answer***"
e2e_dismiss_box "$box_title"
e2e_answer "$main" 0 "2.  0 + 0 = 0 - Correct Answer"
e2e_decline_another_test
# Whatever the program said would be on the recording within a second of its end.
wait_recorded $(($(recorded) + rate))
loudest=$(loudest_since "$quiet_from")
((loudest <= silent_peak)) || e2e_fail "a test without the voice was heard (loudest sample $loudest)"
e2e_note "a test without the voice was silent"

# 2. The parent turns the voice on for the child, with Alt+L in the progress program.
E2E_EXE=$progress
e2e_start_program
e2e_wait_window "^Bexo's Math Progress\$"
parent=$E2E_WINDOW
grep -q '^ReadAloud=1' "$E2E_INI" && e2e_fail "the voice was on before the parent asked for it"
e2e_keys "$parent" alt+l
deadline=$((SECONDS + E2E_TIMEOUT))
until tr -d '\r' <"$E2E_INI" | grep -qx 'ReadAloud=1'; do
    ((SECONDS < deadline)) || e2e_fail "ticking the box did not save ReadAloud=1 for $name"
    sleep 0.1
done
import -window "$parent" "$E2E_TMP/progress-read-aloud.png" || e2e_fail "no screenshot"
if [[ -n ${ZIZOD_SCREENSHOT_DIR:-} ]]; then
    mkdir -p "$ZIZOD_SCREENSHOT_DIR"
    cp "$E2E_TMP/progress-read-aloud.png" "$ZIZOD_SCREENSHOT_DIR/"
fi
e2e_keys "$parent" ctrl+q
e2e_wait_exit
[[ $E2E_APP_EXIT -eq 0 ]] || e2e_fail "the progress program ended with exit code $E2E_APP_EXIT"
e2e_note "the parent turned the voice on"

# 3. The child practises again and hears the problem as it appears...
E2E_EXE=$practice
first_problem=$(recorded)
practise
wait_heard "$first_problem" "the first problem"
wait_quiet
# ...and, after a wrong answer, the right one while its message is up: the next problem is posed
# only once the message is closed, so what is heard then is the answer.
answer_from=$(recorded)
e2e_answer "$main" 7 "1.  0 + 0 = 7 - *** Wrong Answer***"
e2e_wait_window "$box_title"
box=$E2E_WINDOW
wait_heard "$answer_from" "the right answer"
[[ $(xwininfo -id "$box" 2>/dev/null) == *"Map State: IsViewable"* ]] ||
    e2e_fail "the wrong-answer message closed before the answer was heard"
wait_quiet
next_problem=$(recorded)
e2e_keys "$box" Return
e2e_wait_closed "$box"
wait_heard "$next_problem" "the second problem"
e2e_answer "$main" 0 "2.  0 + 0 = 0 - Correct Answer"
e2e_decline_another_test

# The voice never reached the log, and nothing went wrong with it.
# A sanitizer build ends with LeakSanitizer's table of the suppressions it used (one names the
# speech library); that table is not the program speaking of its voice.
if sed '/^Suppressions used:/,/^-----/d' "$E2E_TMP/program.out" | grep -E 'read aloud|speech'; then
    e2e_fail "the program warned about its voice"
fi
stamp='[^ ].* : [0-9].*'
test_lines=(
    "Test Started: $stamp \\(User: $name\\)"
    'Currently in: Addition Mode\.'
    '1\.  0 \+ 0 = 7 - \*\*\* Wrong Answer\*\*\*'
    '2\.  0 \+ 0 = 0 - Correct Answer'
    ''
    "$name Finished 2 Problems In .*"
    "$name Got 1 Problem\\(s\\) Correct and 1 Wrong\\."
    'That Comes Out To 50% Correct\.'
    ''
    "Application Shutdown: $stamp"
)
e2e_check_log '' "${test_lines[@]}" '' "${test_lines[@]}"

e2e_note "PASS"
