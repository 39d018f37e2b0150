#!/usr/bin/env bash
# The practice program on a desktop with a real window manager (openbox): the window manager is
# asked to maximize the practice window and the settings window, which have no maximize box, and
# both keep their designed size; and View Log, with an opener that finds no editor for the file
# and exits with an error, tells the user where the log is kept.
#
# Usage: bash test_desktop.sh PATH-TO-ZizodAved

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

e2e_setup "${1:?usage: bash test_desktop.sh PATH-TO-ZizodAved}"
for tool in openbox wmctrl xprop; do
    command -v "$tool" >/dev/null || e2e_fail "missing tool: $tool"
done

# An opener first on the PATH that keeps its arguments and fails as xdg-open does when the
# desktop's handler for text files cannot be started.
mkdir -p "$E2E_TMP/bin"
cat >"$E2E_TMP/bin/xdg-open" <<'OPENER'
#!/bin/sh
printf '%s\n' "$@" >"$(dirname "$0")/opened"
exit 4
OPENER
chmod +x "$E2E_TMP/bin/xdg-open"
export PATH="$E2E_TMP/bin:$PATH"

openbox --sm-disable >"$E2E_TMP/openbox.out" 2>&1 &
openbox_pid=$!
trap 'kill "$openbox_pid" 2>/dev/null || true; e2e_cleanup' EXIT
deadline=$((SECONDS + E2E_TIMEOUT))
until wmctrl -m >/dev/null 2>&1; do
    ((SECONDS < deadline)) || e2e_fail "openbox did not start within ${E2E_TIMEOUT}s"
    sleep 0.1
done
e2e_note "openbox is managing the display"

e2e_write_settings '[Setup]' 'PlaySounds=0'

size_of()
{
    xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

# e2e_refuses_maximize ID: asks the window manager to maximize the window as its title bar
# button would, and checks the window is back at its size and unmaximized. The window manager
# handles requests in order, so once a harmless second request (keep above) shows in the
# window's state, the maximize has been applied and the program has been told of it.
e2e_refuses_maximize()
{
    local id=$1 designed state
    designed=$(size_of "$id")
    wmctrl -i -r "$id" -b add,maximized_vert,maximized_horz
    wmctrl -i -r "$id" -b add,above
    deadline=$((SECONDS + E2E_TIMEOUT))
    until [[ $(xprop -id "$id" _NET_WM_STATE) == *_NET_WM_STATE_ABOVE* ]]; do
        ((SECONDS < deadline)) || e2e_fail "openbox did not act on window $id"
        sleep 0.1
    done
    deadline=$((SECONDS + E2E_TIMEOUT))
    while true; do
        state=$(xprop -id "$id" _NET_WM_STATE)
        [[ $state != *MAXIMIZED* && $(size_of "$id") == "$designed" ]] && break
        ((SECONDS < deadline)) ||
            e2e_fail "window $id stayed maximized: $(size_of "$id"), $state (designed $designed)"
        sleep 0.1
    done
    wmctrl -i -r "$id" -b remove,above
    e2e_note "window $id kept its size $designed"
}

name='Robin'
main_title="^Bexo's Math - Current User: $name\$"
box_title="^Bexo's Math\$"
e2e_start_with_name "$name" "$box_title" "$main_title"
main=$E2E_WINDOW
[[ $(size_of "$main") == 666x226 ]] || e2e_fail "the practice window is $(size_of "$main")"
e2e_refuses_maximize "$main"

# Setup is the seventh stop of the tab order from Check It!.
e2e_keys "$main" Tab Tab Tab Tab Tab Tab space
e2e_wait_window "^Bexo's Math - Setup Options\$"
options=$E2E_WINDOW
e2e_refuses_maximize "$options"
e2e_keys "$options" Escape
wmctrl -i -c "$options"
e2e_wait_closed "$options"

# A click on View Log, in the middle of the button (352, 184, 97 x 33 in the window).
xdotool mousemove --window "$main" 400 200 click 1
e2e_wait_window "$box_title"
message=$E2E_WINDOW
[[ -f $E2E_TMP/bin/opened ]] || e2e_fail "the opener was not started"
[[ $(cat "$E2E_TMP/bin/opened") == "$E2E_LOG" ]] ||
    e2e_fail "the opener was given '$(cat "$E2E_TMP/bin/opened")', not the log's path"
# The message names the log's path; its text is the box's only label.
[[ $(xprop -id "$message" WM_NAME) == *"Bexo's Math"* ]] || e2e_fail "unexpected message box"
e2e_keys "$message" Return
e2e_wait_closed "$message"

wmctrl -i -c "$main"
e2e_wait_exit
[[ $E2E_APP_EXIT -eq 0 ]] || e2e_fail "the program ended with exit code $E2E_APP_EXIT"
e2e_check_log \
    '' "Test Started: .* \\(User: $name\\)" 'Currently in: Addition Mode.' \
    '' "$name Started Setup." \
    '' 'Application Shutdown: .*'
e2e_note "passed"
