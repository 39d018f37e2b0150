#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# The package as a parent would have it installed: its tree unpacked into a folder owned by root
# that nobody else can write, and the program started from there by an ordinary user (uid 65534)
# with a fresh home. A short test under a private display, with sounds on, must find the wave
# files in the shared folder, keep the log in the user's state folder, and View Log and Clear Log
# must act on that file. View Log's opener is a stub put first on the PATH, so no real editor
# starts; it records what it was asked to open.
#
# Making a root-owned tree and becoming another user needs root; otherwise the test reports a skip
# (exit code 77).
#
# Usage: bash test_run.sh PACKAGE-FOLDER
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
user_id=65534

# The part run as the ordinary user, in the unpacked tree.
if [[ ${1:-} == --as-user ]]; then
    program=${2:?}
    # shellcheck source=../e2e/lib.sh
    source "$here/../e2e/lib.sh"
    e2e_setup_installed "$program"
    sounds=$(cd "$E2E_APP_DIR/../share/zizodaved/sounds" && pwd)
    # Only the program's main thread, which checks each wave file before it is played: tracing
    # the children as well would wait for the desktop services they leave running.
    E2E_RUN_UNDER=(strace --quiet=all --trace=openat --output="$E2E_TMP/opened")
    opener_record="$HOME/opener-arguments"
    opener_saw="$HOME/opener-saw"

    [[ -w $E2E_APP_DIR ]] && e2e_fail "the program's folder $E2E_APP_DIR is writable"

    # Division with 1 as the largest number to divide leaves one possible problem, 1 / 1; the
    # other ranges are ones the settings window accepts when the test saves them unchanged.
    e2e_write_settings \
        '[Setup]' \
        'LastOperation=/' \
        'PlaySounds=1' \
        'AdditionLow=0' \
        'AdditionHigh=100' \
        'SubtractionHigh=100' \
        'MultiplicationLevel=12' \
        'DivisionHigh=1' \
        'NumberOfProblems=2'

    name='Sam'
    main_title="^Bexo's Math - Current User: $name\$"
    setup_title="^Bexo's Math - Setup Options\$"
    box_title="^Bexo's Math\$"


    e2e_start_with_name "$name" "$box_title" "$main_title"
    main=$E2E_WINDOW

    # The focus starts on Check It!, one step before the answer box.
    e2e_keys "$main" Tab
    e2e_answer "$main" 1 "1.  1 / 1 = 1 - Correct Answer"

    # Six steps on from the answer box (the four mode buttons and Setup) is View Log.
    e2e_keys "$main" Tab Tab Tab Tab Tab Tab space
    deadline=$((SECONDS + E2E_TIMEOUT))
    until [[ -s $opener_saw ]]; do
        ((SECONDS < deadline)) || e2e_fail "View Log started no opener within ${E2E_TIMEOUT}s"
        sleep 0.1
    done
    mapfile -t opened <"$opener_record"
    [[ ${#opened[@]} -eq 1 && ${opened[0]} == "$E2E_LOG" ]] ||
        e2e_fail "View Log asked to open [${opened[*]}], expected [$E2E_LOG]"
    grep -qF "1.  1 / 1 = 1 - Correct Answer" "$opener_saw" ||
        e2e_fail "the file View Log opened does not hold the answer just given"

    # One step back is Setup; in the settings window Clear Log is nine steps from the first box.
    # Its question has Yes as the default button.
    e2e_keys "$main" shift+Tab space
    e2e_wait_log_line "$name Started Setup."
    e2e_wait_window "$setup_title"
    setup=$E2E_WINDOW
    e2e_keys "$setup" Tab Tab Tab Tab Tab Tab Tab Tab Tab space
    e2e_dismiss_box "$box_title" # the question: Yes
    e2e_dismiss_box "$box_title" # the message that the log was cleared
    # Clearing leaves the focus on Save And Exit.
    e2e_keys "$setup" space
    e2e_wait_closed "$setup"
    e2e_wait_log_line "** End Of Setup Listing**"

    # The practice window keeps the focus on Setup; five steps back is the answer box. The save
    # started the test again, so two more answers end it.
    e2e_keys "$main" shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
    e2e_answer "$main" 1 "1.  1 / 1 = 1 - Correct Answer"
    e2e_answer "$main" 1
    e2e_decline_another_test

    stamp='[^ ].* : [0-9].*'
    e2e_check_log \
        "$name Cleared The Log File On [^ ]+ At [0-9][^ ]*\\." \
        '' \
        "$name Set The Program Options To:" \
        '[^ ].*' '[^ ].*' '[^ ].*' '[^ ].*' '[^ ].*' '[^ ].*' \
        '\*\* End Of Setup Listing\*\*' \
        '1\.  1 / 1 = 1 - Correct Answer' \
        '2\.  1 / 1 = 1 - Correct Answer' \
        '' \
        "$name Finished 2 Problems In .*" \
        "$name Got 2 Problem\\(s\\) Correct and 0 Wrong\\." \
        'That Comes Out To 100% Correct\.' \
        '' \
        "Application Shutdown: $stamp"
    [[ -e $E2E_APP_DIR/zizodaved.log ]] && e2e_fail "a log appeared beside the installed program"

    # Each right answer played one of the correct*.wav files, read from the shared folder.
    grep -E "^openat\(AT_FDCWD, \"$sounds/correct[123]\.wav\", O_RDONLY[^)]*\) = [0-9]+$" \
        "$E2E_TMP/opened" >/dev/null ||
        e2e_fail "no wave file was read from $sounds (the opened files are in $E2E_TMP/opened)"
    e2e_note "PASS"
    exit 0
fi

folder=${1:?usage: bash test_run.sh PACKAGE-FOLDER}
if [[ $(id -u) -ne 0 ]]; then
    echo "SKIP: unpacking the package as root and running it as another user needs root"
    exit 77
fi
for tool in setpriv strace dpkg-deb; do
    command -v "$tool" >/dev/null || { echo "FAIL: missing tool: $tool" >&2; exit 1; }
done
shopt -s nullglob
packages=("$folder"/*.deb)
((${#packages[@]} == 1)) || { echo "FAIL: no single package in $folder" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zizodaved-installed.XXXXXX")
status=1
trap '((status == 0)) && rm -rf "$work"' EXIT
chmod 755 "$work"

tree="$work/root"
dpkg-deb --extract "${packages[0]}" "$tree"
chown -R root:root "$tree"
chmod -R go-w "$tree"
writable=$(find "$tree" -perm /022)
[[ -z $writable ]] || { echo "FAIL: writable by others: $writable" >&2; exit 1; }

# The opener records its arguments and a copy of what it was given, in the user's home.
mkdir "$work/opener"
cat >"$work/opener/xdg-open" <<'STUB'
#!/bin/sh
printf '%s\n' "$@" >"$HOME/opener-arguments"
cat "$1" >"$HOME/opener-saw"
STUB
chmod 755 "$work/opener" "$work/opener/xdg-open"

home="$work/user"
mkdir "$home"
chown "$user_id:$user_id" "$home"
chmod 700 "$home"

# The scripts go where the user can read them, whoever owns the source tree.
mkdir -p "$work/scripts/package" "$work/scripts/e2e"
cp "$here/test_run.sh" "$work/scripts/package/"
cp "$here/../e2e/lib.sh" "$work/scripts/e2e/"
chmod -R a+rX,go-w "$work/scripts"

status=0
setpriv --reuid="$user_id" --regid="$user_id" --clear-groups \
    env -i PATH="$work/opener:/usr/bin:/bin" HOME="$home" TMPDIR="$home" \
    E2E_TIMEOUT="${E2E_TIMEOUT:-30}" \
    bash "$work/scripts/package/test_run.sh" --as-user "$tree/usr/bin/ZizodAved" || status=$?
((status == 0)) || echo "--- everything is kept in $work" >&2
exit "$status"
