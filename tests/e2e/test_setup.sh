#!/usr/bin/env bash
# The settings window as a user would work it, from the keyboard: opened from the practice window
# in the middle of a test, an out-of-range times table turned back with a message, new ranges and
# a new problem count saved, the settings listing in the log, the window opened a second time to
# clear the log and saved again unchanged, and then a test of the new length that starts from
# zero. Afterwards the log must hold exactly what came after the clearing, and the settings file
# exactly the values typed.
#
# Usage: bash test_setup.sh PATH-TO-ZizodAved

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

e2e_setup "${1:?usage: bash test_setup.sh PATH-TO-ZizodAved}"

# Division with 1 as the largest number to divide leaves one possible problem: 1 / 1. The other
# ranges differ from what the test types, so a value that was not saved shows.
e2e_write_settings \
    '[Setup]' \
    'LastOperation=/' \
    'PlaySounds=0' \
    'AdditionLow=0' \
    'AdditionHigh=100' \
    'SubtractionHigh=100' \
    'MultiplicationLevel=12' \
    'DivisionHigh=1' \
    'NumberOfProblems=5'

name='Kim'
main_title="^Bexo's Math - Current User: $name\$"
setup_title="^Bexo's Math - Setup Options\$"
box_title="^Bexo's Math\$"

# expect_setting KEY VALUE: the settings file holds VALUE for KEY.
expect_setting()
{
    local value
    value=$(e2e_setting "$1")
    [[ $value == "$2" ]] || e2e_fail "$1 in the settings is '$value', expected '$2'"
}

e2e_start_with_name "$name" "$box_title" "$main_title"
main=$E2E_WINDOW

# Two problems of the five, one right and one wrong, so that both counters stand above zero when
# the settings are saved. The focus starts on Check It!, one step before the answer box.
e2e_keys "$main" Tab
e2e_type "$main" 1
e2e_keys "$main" Return
e2e_wait_log_line "1.  1 / 1 = 1 - Correct Answer"
e2e_type "$main" 7
e2e_keys "$main" Return
e2e_wait_log_line "2.  1 / 1 = 7 - *** Wrong Answer***"
e2e_dismiss_box "$box_title"

# The focus is back in the answer box; five steps on (the division, plus, minus and times buttons)
# is Setup.
e2e_keys "$main" Tab Tab Tab Tab Tab space
e2e_wait_log_line "$name Started Setup."
e2e_wait_window "$setup_title"
setup=$E2E_WINDOW
e2e_note "settings window $setup is up"

# The window opens with the focus in the largest addition answer; Tab selects the whole text of
# each box it moves into. Save And Exit stands between the division box and the problem count,
# so it is reached with one step back from there.
e2e_keys "$setup" ctrl+a
e2e_type "$setup" 50
e2e_keys "$setup" Tab
e2e_type "$setup" 10
e2e_keys "$setup" Tab
e2e_type "$setup" 20
e2e_keys "$setup" Tab
e2e_type "$setup" 31
e2e_keys "$setup" Tab
e2e_type "$setup" 1
e2e_keys "$setup" Tab Tab
e2e_type "$setup" 2
e2e_keys "$setup" shift+Tab space

# A times table of 31 is refused before anything is saved.
e2e_wait_window "$box_title"
refusal=$E2E_WINDOW
expect_setting MultiplicationLevel 12
expect_setting AdditionHigh 100
expect_setting NumberOfProblems 5
e2e_keys "$refusal" Return
e2e_wait_closed "$refusal"

# The refusal puts the focus in the times table box, and the window keeps the other edits.
e2e_keys "$setup" ctrl+a
e2e_type "$setup" 5
e2e_keys "$setup" Tab Tab space
e2e_wait_closed "$setup"
e2e_wait_log_line "** End Of Setup Listing**"

# Nothing is written between the listing and the next press of Setup, so this copy is the whole
# log up to the clearing.
cp "$E2E_LOG" "$E2E_TMP/log-before-clearing"

# The practice window keeps the focus on Setup, so Space opens the settings again.
e2e_keys "$main" space
e2e_wait_window "$setup_title"
setup=$E2E_WINDOW
e2e_note "settings window $setup is up again"

# Clear Log is the last control in the tab order. Its question has Yes as the default button.
e2e_keys "$setup" Tab Tab Tab Tab Tab Tab Tab Tab Tab space
e2e_wait_window "$box_title"
question=$E2E_WINDOW
e2e_keys "$question" Return
e2e_wait_closed "$question"
e2e_dismiss_box "$box_title"

# Clearing leaves the focus on Save And Exit. Saving again without a change lists what the
# window loaded from the settings file, which must be what was saved before.
e2e_keys "$setup" space
e2e_wait_closed "$setup"
e2e_wait_log_line "** End Of Setup Listing**"

# Back in the practice window the focus is still on Setup; five steps back reach the answer box.
e2e_keys "$main" shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
e2e_type "$main" 1
e2e_keys "$main" Return
e2e_wait_log_line "1.  1 / 1 = 1 - Correct Answer"
e2e_type "$main" 1
e2e_keys "$main" Return
e2e_decline_another_test

stamp='[^ ].* : [0-9].*'
listing=(
    "$name Set The Program Options To:"
    'Addition Problem Totals Range From 10 To 50\.'
    'Largest Number To Subtract From Is 20\.'
    'Largest Multiplication Problem Is 5 X 5\.'
    'Largest Number To Divide Is 1\.'
    'Number of Problems In Each Test Is  2\.'
    'Program Sounds Are Turned Off\.'
    '\*\* End Of Setup Listing\*\*'
)

# One listing, for the save that passed the checks, and none for the refused one.
e2e_check_file "$E2E_TMP/log-before-clearing" \
    '' \
    "Test Started: $stamp \\(User: $name\\)" \
    'Currently in: Division Mode\.' \
    '1\.  1 / 1 = 1 - Correct Answer' \
    '2\.  1 / 1 = 7 - \*\*\* Wrong Answer\*\*\*' \
    '' \
    "$name Started Setup\\." \
    "${listing[@]}"

# The second setup start record went with the cleared content. The counters started again from
# zero at the save, and the test ended after the two problems saved as its new length.
e2e_check_log \
    "$name Cleared The Log File On [^ ]+ At [0-9][^ ]*\\." \
    '' \
    "${listing[@]}" \
    '1\.  1 / 1 = 1 - Correct Answer' \
    '2\.  1 / 1 = 1 - Correct Answer' \
    '' \
    "$name Finished 2 Problems In ([0-9]+ Minute\\(s\\) and )?[0-9]+ Second\\(s\\)\\." \
    "$name Got 2 Problem\\(s\\) Correct and 0 Wrong\\." \
    'That Comes Out To 100% Correct\.' \
    '' \
    "Application Shutdown: $stamp"

expect_setting AdditionHigh 50
expect_setting AdditionLow 10
expect_setting SubtractionHigh 20
expect_setting MultiplicationLevel 5
expect_setting DivisionHigh 1
expect_setting NumberOfProblems 2
expect_setting PlaySounds 0
expect_setting LastOperation /

e2e_note "PASS"
