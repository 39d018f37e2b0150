# shellcheck shell=bash
# Shared helpers for the scripts that drive the real program through its own windows.
#
# Each script sources this file, calls e2e_setup with the path of the built executable, and from
# then on works in a temporary folder of its own: a copy of the program with its wave files, a
# fresh home and configuration folder, and a private virtual display. Nothing touches the real
# user's settings, log, display or sound server. Every wait has a deadline; a failure prints what
# was on the screen, keeps a screenshot and leaves the temporary folder in place for a look.
#
# Needs: Xvfb, xdotool, xwininfo (x11-utils) and import (imagemagick).

# The sourcing scripts read E2E_WINDOW and E2E_APP_EXIT.
# shellcheck disable=SC2034

set -euo pipefail

E2E_TMP=""
E2E_APP_DIR=""
E2E_EXE=""
E2E_LOG=""
E2E_INI=""
E2E_XVFB_PID=""
E2E_APP_PID=""
E2E_APP_EXIT=""
E2E_WINDOW=""
E2E_FAILED=0
# A command that E2E_EXE is run under, such as a tracer; none when empty.
E2E_RUN_UNDER=()

# Seconds a window or a log line gets to appear before the test gives up. Generous, so that a
# sanitizer build on a busy machine is not mistaken for a fault.
E2E_TIMEOUT=${E2E_TIMEOUT:-30}

e2e_note()
{
    printf '[%s] %s\n' "$(date +%T)" "$*"
}

# Prints what the screen, the program and its files looked like, then ends the test.
e2e_fail()
{
    E2E_FAILED=1
    echo "FAIL: $*" >&2
    if [[ -n ${DISPLAY:-} && -n $E2E_XVFB_PID ]]; then
        echo "--- visible windows:" >&2
        local id title
        for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null || true); do
            title=$(xdotool getwindowname "$id" 2>/dev/null || true)
            echo "    $id '$title'" >&2
        done
        echo "--- window with the keyboard focus: $(xdotool getwindowfocus 2>/dev/null || echo none)" >&2
        if import -window root "$E2E_TMP/failure.png" 2>/dev/null; then
            echo "--- screenshot: $E2E_TMP/failure.png" >&2
        fi
    fi
    if [[ -n $E2E_APP_PID ]]; then
        if kill -0 "$E2E_APP_PID" 2>/dev/null; then
            echo "--- the program is still running" >&2
        else
            local code=0
            wait "$E2E_APP_PID" 2>/dev/null || code=$?
            echo "--- the program has ended with exit code $code" >&2
        fi
    fi
    local file
    for file in "$E2E_TMP/program.out" "$E2E_LOG" "$E2E_INI"; do
        if [[ -n $file && -f $file ]]; then
            echo "--- $file:" >&2
            sed 's/\r$/<CR>/' "$file" >&2
        fi
    done
    echo "--- everything is kept in $E2E_TMP" >&2
    exit 1
}

e2e_cleanup()
{
    local status=$?
    if [[ -n $E2E_APP_PID ]] && kill -0 "$E2E_APP_PID" 2>/dev/null; then
        # Under E2E_RUN_UNDER the process started is the tracer, which waits for the program it
        # started; the program goes first.
        ((${#E2E_RUN_UNDER[@]} == 0)) || pkill --parent "$E2E_APP_PID" 2>/dev/null || true
        kill "$E2E_APP_PID" 2>/dev/null || true
        wait "$E2E_APP_PID" 2>/dev/null || true
    fi
    if [[ -n $E2E_XVFB_PID ]]; then
        kill "$E2E_XVFB_PID" 2>/dev/null || true
        wait "$E2E_XVFB_PID" 2>/dev/null || true
    fi
    if [[ $status -eq 0 && $E2E_FAILED -eq 0 && -n $E2E_TMP ]]; then
        rm -rf "$E2E_TMP"
    fi
}

# e2e_setup EXECUTABLE: copies the program, its wave files and its sound module into a fresh
# temporary folder, gives it a home of its own there and starts a private display. The log is
# expected beside the copy, whose folder the program can write.
e2e_setup()
{
    local exe=${1:?usage: e2e_setup PATH-TO-EXECUTABLE}
    e2e_begin "$exe"
    E2E_APP_DIR="$E2E_TMP/program"
    mkdir -p "$E2E_APP_DIR"
    cp "$exe" "$E2E_APP_DIR/"
    local wave
    for wave in "$(dirname "$exe")"/*.wav; do
        [[ -f $wave ]] && cp "$wave" "$E2E_APP_DIR/"
    done
    # The sound module sits in lib/zizodaved/ beside the program's folder, as in the build tree.
    if [[ -d $(dirname "$exe")/../lib/zizodaved ]]; then
        mkdir -p "$E2E_TMP/lib"
        cp -r "$(dirname "$exe")/../lib/zizodaved" "$E2E_TMP/lib/"
    fi
    E2E_EXE="$E2E_APP_DIR/$(basename "$exe")"
    E2E_LOG="$E2E_APP_DIR/zizodaved.log"
}

# e2e_setup_installed EXECUTABLE: the same world for an installed program, which runs where it is
# and keeps its log in the state folder of the fresh home (XDG_STATE_HOME unset).
e2e_setup_installed()
{
    local exe=${1:?usage: e2e_setup_installed PATH-TO-EXECUTABLE}
    e2e_begin "$exe"
    E2E_APP_DIR=$(dirname "$exe")
    E2E_EXE=$exe
    unset XDG_STATE_HOME
    E2E_LOG="$HOME/.local/state/ZizodAved/zizodaved.log"
}

# e2e_begin EXECUTABLE: the temporary folder, a home and configuration folder nobody else uses,
# and the display.
e2e_begin()
{
    local exe=$1
    [[ -x $exe ]] || { echo "not an executable: $exe" >&2; exit 1; }
    local tool
    for tool in Xvfb xdotool xwininfo import; do
        command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
    done

    E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zizodaved-e2e.XXXXXX")
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM

    # Sound goes to a server that does not exist, so even a test that turns sounds on cannot
    # reach a real sound card. The session bus too: with none named, the D-Bus library would
    # start one of its own for the display, which outlives the test.
    export HOME="$E2E_TMP/home"
    export XDG_CONFIG_HOME="$HOME/.config"
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    export PULSE_SERVER="unix:$E2E_TMP/no-sound-server"
    export LC_ALL=C.UTF-8
    # The programs as written, in English, whatever the desktop's language; test_languages.sh
    # chooses its own.
    unset LANGUAGE
    export QT_QPA_PLATFORM=xcb
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_TMP/no-session-bus"
    unset WAYLAND_DISPLAY SESSION_MANAGER
    E2E_INI="$XDG_CONFIG_HOME/ZizodAved/ZizodAved.ini"

    # In a sanitizer build undefined behaviour ends the program, so its exit code tells. The leak
    # checker runs at exit; the D-Bus library that Qt's platform integration loads keeps a read
    # buffer it never frees, which is the system's leak, not ours.
    printf '%s\n' 'leak:libdbus-1.so' >"$E2E_TMP/leaks.supp"
    export LSAN_OPTIONS="suppressions=$E2E_TMP/leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

    e2e_start_display
}

# Starts Xvfb on a display number it picks itself among the free ones.
e2e_start_display()
{
    local numberfile="$E2E_TMP/display-number"
    : >"$numberfile"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$numberfile" >"$E2E_TMP/xvfb.out" 2>&1 &
    E2E_XVFB_PID=$!
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until grep -qE '^[0-9]+$' "$numberfile"; do
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || {
            cat "$E2E_TMP/xvfb.out" >&2
            e2e_fail "Xvfb ended before it was ready"
        }
        ((SECONDS < deadline)) || e2e_fail "Xvfb did not report a display within ${E2E_TIMEOUT}s"
        sleep 0.1
    done
    DISPLAY=":$(head -n 1 "$numberfile")"
    export DISPLAY
    e2e_note "display $DISPLAY is up (Xvfb pid $E2E_XVFB_PID)"
}

# e2e_write_settings LINE...: writes the settings file the program will read, with the
# CR LF line ends it would have on the program's home platform.
e2e_write_settings()
{
    mkdir -p "$(dirname "$E2E_INI")"
    printf '%s\r\n' "$@" >"$E2E_INI"
}

e2e_start_program()
{
    "${E2E_RUN_UNDER[@]}" "$E2E_EXE" >"$E2E_TMP/program.out" 2>&1 &
    E2E_APP_PID=$!
    e2e_note "program started (pid $E2E_APP_PID)"
}

e2e_program_running()
{
    kill -0 "$E2E_APP_PID" 2>/dev/null
}

# e2e_wait_window REGEX: waits for exactly one visible window whose title matches REGEX and
# puts its id in E2E_WINDOW.
e2e_wait_window()
{
    local regex=$1 ids count
    local deadline=$((SECONDS + E2E_TIMEOUT))
    E2E_WINDOW=""
    while true; do
        ids=$(xdotool search --onlyvisible --name "$regex" 2>/dev/null || true)
        count=$(wc -w <<<"$ids")
        if ((count == 1)); then
            E2E_WINDOW=$ids
            return 0
        fi
        ((count == 0)) || e2e_fail "$count windows match /$regex/, expected one"
        e2e_program_running || e2e_fail "the program ended while waiting for a window /$regex/"
        ((SECONDS < deadline)) || e2e_fail "no window /$regex/ within ${E2E_TIMEOUT}s"
        sleep 0.1
    done
}

# e2e_wait_closed ID: waits until the window is no longer on the screen.
e2e_wait_closed()
{
    local id=$1
    local deadline=$((SECONDS + E2E_TIMEOUT))
    local state
    while true; do
        state=$(xwininfo -id "$id" 2>/dev/null || true)
        [[ $state == *"Map State: IsViewable"* ]] || return 0
        ((SECONDS < deadline)) || e2e_fail "window $id still open after ${E2E_TIMEOUT}s"
        sleep 0.1
    done
}

# e2e_focus ID: gives the window the keyboard focus. Under a bare X server there is no window
# manager to hand the focus back to the main window when a message box closes, so every step
# that types says where the keys go.
e2e_focus()
{
    local id=$1
    timeout "$E2E_TIMEOUT" xdotool windowfocus --sync "$id" ||
        e2e_fail "could not give window $id the focus"
    [[ $(xdotool getwindowfocus) == "$id" ]] || e2e_fail "window $id did not keep the focus"
}

# e2e_keys ID KEY...: presses keys (xdotool key names) in the window.
e2e_keys()
{
    local id=$1
    shift
    e2e_focus "$id"
    xdotool key --delay 30 "$@"
}

# e2e_type ID TEXT: types text into the window's focused control.
e2e_type()
{
    local id=$1
    e2e_focus "$id"
    xdotool type --delay 30 "$2"
}

# e2e_dismiss_box TITLE-REGEX: waits for a message box and closes it with Enter, which presses its
# default button.
e2e_dismiss_box()
{
    e2e_wait_window "$1"
    local box=$E2E_WINDOW
    e2e_keys "$box" Return
    e2e_wait_closed "$box"
}

# e2e_wait_log_line TEXT: waits until the activity log holds TEXT as a whole line.
e2e_wait_log_line()
{
    local text=$1
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until [[ -f $E2E_LOG ]] && grep -qxF -e "$text"$'\r' -e "$text" "$E2E_LOG"; do
        e2e_program_running || e2e_fail "the program ended while waiting for the log line '$text'"
        ((SECONDS < deadline)) || e2e_fail "the log line '$text' did not appear within ${E2E_TIMEOUT}s"
        sleep 0.1
    done
}

# e2e_wait_exit: waits for the program to end and keeps its exit code in E2E_APP_EXIT.
e2e_wait_exit()
{
    local deadline=$((SECONDS + E2E_TIMEOUT))
    while e2e_program_running; do
        ((SECONDS < deadline)) || e2e_fail "the program did not end within ${E2E_TIMEOUT}s"
        sleep 0.1
    done
    E2E_APP_EXIT=0
    wait "$E2E_APP_PID" || E2E_APP_EXIT=$?
    E2E_APP_PID=""
}

# e2e_answer WINDOW TEXT [LOG-LINE]: types an answer into the practice window's answer box, which
# must have the focus, presses Enter, and waits for the answer's log line when one is given.
e2e_answer()
{
    e2e_type "$1" "$2"
    e2e_keys "$1" Return
    [[ -z ${3:-} ]] || e2e_wait_log_line "$3"
}

# e2e_decline_another_test: waits for the results box at the end of a test and answers No, which
# ends the program; the program must end with exit code 0.
e2e_decline_another_test()
{
    e2e_wait_window "^Bexo's Math Results\$"
    # The box offers Yes as its default; N presses its No button.
    e2e_keys "$E2E_WINDOW" n
    e2e_wait_exit
    [[ $E2E_APP_EXIT -eq 0 ]] || e2e_fail "the program ended with exit code $E2E_APP_EXIT"
}

# e2e_check_log REGEX...: the activity log must consist of exactly these lines, each matching
# its extended regular expression as a whole, and every line, the last included, must end in
# CR LF.
e2e_check_log()
{
    e2e_check_file "$E2E_LOG" "$@"
}

# e2e_check_file FILE REGEX...: the same check for any file written as the log is, such as a
# copy of the log taken part way through a session.
e2e_check_file()
{
    local file=$1
    shift
    [[ -f $file ]] || e2e_fail "there is no file $file"
    [[ $(tail -c 2 "$file" | od -An -c | tr -d ' ') == '\r\n' ]] ||
        e2e_fail "$file does not end with CR LF"
    local -a lines
    mapfile -t lines <"$file"
    local i
    for i in "${!lines[@]}"; do
        [[ ${lines[i]} == *$'\r' ]] || e2e_fail "line $((i + 1)) of $file does not end with CR LF"
        lines[i]=${lines[i]%$'\r'}
    done
    local ok=1
    if ((${#lines[@]} != $#)); then
        ok=0
    else
        local expected
        i=0
        for expected in "$@"; do
            [[ ${lines[i]} =~ ^${expected}$ ]] || ok=0
            i=$((i + 1))
        done
    fi
    if ((ok == 0)); then
        echo "--- expected lines of $file (regular expressions):" >&2
        printf '    |%s|\n' "$@" >&2
        echo "--- actual lines:" >&2
        printf '    |%s|\n' "${lines[@]}" >&2
        e2e_fail "$file is not what the session should have written"
    fi
}

# e2e_setting KEY: the value of KEY in the settings file's [Setup] section (names compared
# without regard to case, as the program does).
e2e_setting()
{
    awk -v want="$1" '
        { sub(/\r$/, "") }
        /^[ \t]*\[/ { section = tolower($0); gsub(/[][ \t]/, "", section); next }
        section == "setup" && !found {
            eq = index($0, "=")
            if (eq == 0) next
            key = substr($0, 1, eq - 1); gsub(/[ \t]/, "", key)
            if (tolower(key) == tolower(want)) { print substr($0, eq + 1); found = 1 }
        }' "$E2E_INI"
}

# e2e_kill_while_answering WINDOW MAX-MS: in the practice window, Tab from Check It! to the
# answer box, then answers as fast as the keys go (every problem is 0 + 0, or whatever it is: the
# answer is 0), and kills the program with SIGKILL at a random moment 0 to MAX-MS (at most 999)
# milliseconds on, while they are being judged, logged and recorded.
e2e_kill_while_answering()
{
    local window=$1 max=$2 i typist
    e2e_focus "$window"
    local keys_to_press=(Tab)
    for ((i = 0; i < 150; i++)); do keys_to_press+=(0 Return); done
    xdotool key --delay 1 "${keys_to_press[@]}" &
    typist=$!
    sleep "$(printf '0.%03d' $((RANDOM % (max + 1))))"
    kill -KILL "$E2E_APP_PID"
    wait "$E2E_APP_PID" 2>/dev/null || true
    E2E_APP_PID=""
    kill "$typist" 2>/dev/null || true
    wait "$typist" 2>/dev/null || true
    # A typist stopped between a key's press and its release leaves the key down for the X
    # server, which would swallow the next press of it.
    xdotool keyup 0 Return Tab
}

# e2e_start_with_name NAME PROMPT-TITLE PRACTICE-TITLE: starts the program, answers the name
# prompt that comes before the practice window, and waits for the practice window, which is then
# E2E_WINDOW.
e2e_start_with_name()
{
    local name=$1 prompt_title=$2 practice_title=$3 prompt
    e2e_start_program
    e2e_wait_window "$prompt_title"
    prompt=$E2E_WINDOW
    e2e_type "$prompt" "$name"
    e2e_keys "$prompt" Return
    e2e_wait_closed "$prompt"
    e2e_wait_window "$practice_title"
    e2e_note "practice window $E2E_WINDOW is up"
}
