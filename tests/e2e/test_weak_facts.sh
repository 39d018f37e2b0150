#!/usr/bin/env bash
# Weak facts first, as a family would use it, with both programs installed from this build into a
# folder of their own: a child practises once, a parent then chooses "Weak facts first" for that
# child in the progress program with the keyboard, the child's next test follows the plan (its
# record in the activity log), and the progress program marks that test, and only that one, in
# its tests table and in the CSV file it exports. A picture of the progress window with the choice
# and the mark is kept in ZIZOD_SCREENSHOT_DIR when that is set.
#
# Usage: bash test_weak_facts.sh PATH-TO-cmake BUILD-FOLDER

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

cmake=${1:?usage: bash test_weak_facts.sh PATH-TO-cmake BUILD-FOLDER}
build=${2:?usage: bash test_weak_facts.sh PATH-TO-cmake BUILD-FOLDER}

# The installed tree goes into the test's own folder, which e2e_begin makes; the programs are
# then started from there, as from /usr/bin.
prefix=$(mktemp -d "${TMPDIR:-/tmp}/zizodaved-weakfacts.XXXXXX")
"$cmake" --install "$build" --prefix "$prefix/usr" >"$prefix/install.out" 2>&1 ||
    { cat "$prefix/install.out" >&2; echo "FAIL: the build could not be installed" >&2; exit 1; }
practice="$prefix/usr/bin/ZizodAved"
progress="$prefix/usr/bin/ZizodAvedProgress"
[[ -x $progress ]] || { echo "FAIL: no $progress in the installed tree" >&2; exit 1; }
e2e_setup_installed "$practice"
mv "$prefix" "$E2E_TMP/installed"
practice="$E2E_TMP/installed/usr/bin/ZizodAved"
progress="$E2E_TMP/installed/usr/bin/ZizodAvedProgress"
E2E_EXE=$practice
E2E_APP_DIR=$(dirname "$practice")
# The installed tree is the test's own, so the program may write into its folder and keeps its
# log there, as it would in any folder it can write.
E2E_LOG="$E2E_APP_DIR/zizodaved.log"

# Addition with one possible problem, 0 + 0, so every answer is known beforehand whichever way
# the problems are chosen.
e2e_write_settings \
    '[Setup]' \
    'LastOperation=+' \
    'PlaySounds=0' \
    'AdditionLow=0' \
    'AdditionHigh=0' \
    'NumberOfProblems=2'

name='Robin'
box_title="^Bexo's Math\$"
main_title="^Bexo's Math - Current User: $name\$"
progress_title="^Bexo's Math Progress\$"
plan_record="$name Is Practising Weak Facts"

# practise: one test of two problems, then no other test.
practise()
{
    E2E_EXE=$practice
    e2e_start_with_name "$name" "$box_title" "$main_title"
    local main=$E2E_WINDOW
    e2e_wait_log_line "Currently in: Addition Mode."
    # The focus starts on Check It!, one step before the answer box.
    e2e_keys "$main" Tab
    e2e_answer "$main" 0 "1.  0 + 0 = 0 - Correct Answer"
    e2e_answer "$main" 0
    e2e_decline_another_test
}

# quit_progress: Ctrl+Q in the progress window, which must end the program well.
quit_progress()
{
    e2e_keys "$main" ctrl+q
    e2e_wait_exit
    [[ $E2E_APP_EXIT -eq 0 ]] || e2e_fail "the progress program ended with exit code $E2E_APP_EXIT"
}

# The first test: every fact at random, as always.
practise
grep -qF "$plan_record" "$E2E_LOG" && e2e_fail "the first test followed the plan"

# The parent: Alt+I to the practice chooser, Down for "Weak facts first".
E2E_EXE=$progress
e2e_start_program
e2e_wait_window "$progress_title"
main=$E2E_WINDOW
e2e_keys "$main" alt+i Down
deadline=$((SECONDS + E2E_TIMEOUT))
until tr -d '\r' <"$E2E_INI" | grep -A3 -x '\[Child/robin\]' | grep -qx 'WeakFactsFirst=1'; do
    ((SECONDS < deadline)) || e2e_fail "the choice did not reach $E2E_INI"
    sleep 0.1
done
quit_progress

# The child's next test follows the plan: one record after the test-start records.
: >"$E2E_LOG"
practise
stamp='[^ ].* : [0-9].*'
e2e_check_log \
    '' \
    "Test Started: .* \\(User: $name\\)" \
    'Currently in: Addition Mode\.' \
    "$plan_record" \
    '1\.  0 \+ 0 = 0 - Correct Answer' \
    '2\.  0 \+ 0 = 0 - Correct Answer' \
    '' \
    "$name Finished 2 Problems In .*" \
    "$name Got 2 Problem\\(s\\) Correct and 0 Wrong\\." \
    'That Comes Out To 100% Correct\.' \
    '' \
    "Application Shutdown: $stamp"

# The parent again: the chooser shows the choice and the second test is marked.
E2E_EXE=$progress
e2e_start_program
e2e_wait_window "$progress_title"
main=$E2E_WINDOW
# Nothing tells when the window has been painted but its picture: it is kept once two pictures a
# moment apart are the same.
shot="$E2E_TMP/progress-plan.png"
import -window "$main" "$shot" || e2e_fail "no screenshot"
deadline=$((SECONDS + E2E_TIMEOUT))
while true; do
    sleep 0.5
    import -window "$main" "$E2E_TMP/again.png" || e2e_fail "no screenshot"
    cmp -s "$shot" "$E2E_TMP/again.png" && break
    mv "$E2E_TMP/again.png" "$shot"
    ((SECONDS < deadline)) || e2e_fail "the progress window kept changing"
done
if [[ -n ${ZIZOD_SCREENSHOT_DIR:-} ]]; then
    mkdir -p "$ZIZOD_SCREENSHOT_DIR"
    cp "$shot" "$ZIZOD_SCREENSHOT_DIR/"
fi

csv="$E2E_TMP/tests.csv"
e2e_export_tests_csv "$main" "$csv"
quit_progress

# Oldest first: the test at random, then the planned one.
mapfile -t rows < <(tr -d '\r' <"$csv")
((${#rows[@]} == 3)) || e2e_fail "the CSV holds ${#rows[@]} lines: ${rows[*]}"
[[ ${rows[0]} == *',Median seconds per answer,Weak facts first' ]] ||
    e2e_fail "the CSV header reads '${rows[0]}'"
[[ ${rows[1]} == "$name,"*',Addition,2,2,2,0,100,'*',no' ]] ||
    e2e_fail "the first test reads '${rows[1]}'"
[[ ${rows[2]} == "$name,"*',Addition,2,2,2,0,100,'*',yes' ]] ||
    e2e_fail "the second test reads '${rows[2]}'"

e2e_note "PASS"
