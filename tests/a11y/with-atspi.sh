#!/usr/bin/env bash
# Runs a command with assistive technology switched on, as on a desktop with a screen reader, but
# on displays and buses of its own: a private virtual display, a private D-Bus session and the
# accessibility bus on it. Qt programs then report to AT-SPI and send their accessibility events.
#
# Usage: bash with-atspi.sh COMMAND [ARGUMENT...]      the exit code is the command's
#
# Needs: Xvfb, dbus-run-session (dbus), at-spi-bus-launcher (at-spi2-core).
set -euo pipefail

if [[ ${1:-} != --inside ]]; then
    for tool in Xvfb dbus-run-session dbus-send; do
        command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
    done
    tmp=$(mktemp -d "${TMPDIR:-/tmp}/zizodaved-atspi.XXXXXX")
    xvfb_pid=""
    cleanup()
    {
        [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
        wait 2>/dev/null
        rm -rf "$tmp"
    }
    trap cleanup EXIT
    : >"$tmp/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.out" 2>&1 &
    xvfb_pid=$!
    deadline=$((SECONDS + 30))
    until grep -qE '^[0-9]+$' "$tmp/display"; do
        ((SECONDS < deadline)) || { cat "$tmp/xvfb.out" >&2; exit 1; }
        sleep 0.1
    done
    export DISPLAY=":$(head -n 1 "$tmp/display")"
    export XDG_RUNTIME_DIR="$tmp/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    # Qt reports to AT-SPI when a screen reader is on; this says it is, whatever the desktop says.
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    export NO_AT_BRIDGE=0
    status=0
    dbus-run-session -- bash "${BASH_SOURCE[0]}" --inside "$@" || status=$?
    exit "$status"
fi
shift

# Inside the private session: the accessibility bus first, then the command.
launcher=/usr/libexec/at-spi-bus-launcher
[[ -x $launcher ]] || { echo "missing $launcher (at-spi2-core)" >&2; exit 1; }
"$launcher" --launch-immediately >/dev/null 2>&1 &
launcher_pid=$!
trap 'kill "$launcher_pid" 2>/dev/null || true' EXIT
deadline=$((SECONDS + 30))
until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; do
    ((SECONDS < deadline)) || { echo "the accessibility bus did not start" >&2; exit 1; }
    sleep 0.1
done
"$@"
