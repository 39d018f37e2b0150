#!/usr/bin/env bash
# Installs what is missing, builds the program and its tests, and runs every test with ctest.
# The exit code is ctest's.
#
#   bash scripts/test.sh              the release build, in build/
#   bash scripts/test.sh --sanitize   the address and undefined-behaviour sanitizer build, in
#                                     build-sanitize/
#
# Under sudo only the package install runs as root; the build and the tests run as the user who
# called sudo, so the build folder belongs to that user.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

preset=default
for argument in "$@"; do
    case $argument in
    --sanitize) preset=sanitize ;;
    --as-user) ;;
    *)
        echo "usage: bash scripts/test.sh [--sanitize]" >&2
        exit 2
        ;;
    esac
done
binary_dir=build
[[ $preset == sanitize ]] && binary_dir=build-sanitize

source scripts/lib/prepare.sh
zizod_prepare scripts/test.sh "$@"

# A build folder that scripts/run.sh configured has the tests and benchmarks off.
if [[ ! -f $binary_dir/Makefile ]] ||
    grep -qE '^ZIZOD_BUILD_(TESTS|BENCH):BOOL=OFF' "$binary_dir/CMakeCache.txt"; then
    if [[ $preset == sanitize ]]; then
        cmake --preset "$preset"
    else
        cmake --preset "$preset" -DZIZOD_BUILD_TESTS=ON -DZIZOD_BUILD_BENCH=ON
    fi
fi
cmake --build --preset "$preset"

# The tests get a home, settings folder and runtime folder of their own, no display (the
# window tests draw offscreen, the end-to-end tests start their own X server) and sound and
# speech server addresses that lead nowhere (and no speech server started on demand), so no test
# can reach the real user's settings, screen or speakers even by mistake.
sandbox=$(mktemp -d "${TMPDIR:-/tmp}/zizodaved-tests.XXXXXX")
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/home/.config" "$sandbox/runtime"
chmod 700 "$sandbox/runtime"
export HOME="$sandbox/home"
export XDG_CONFIG_HOME="$sandbox/home/.config"
export XDG_RUNTIME_DIR="$sandbox/runtime"
export PULSE_SERVER="unix:$sandbox/no-sound-server"
# No class server unless a test names one: the machine's own settings file is never read.
export ZIZOD_CLASS_SERVER_CONFIG="$sandbox/no-class-server.conf"
export SPEECHD_ADDRESS="unix_socket:$sandbox/no-speech-server"
export SPEECHD_CMD=/bin/false
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
# The programs speak the desktop's language; the tests expect them as written, in English, and
# the translation tests choose their languages themselves.
export LC_ALL=C.UTF-8
unset LANGUAGE

status=0
ctest --preset "$preset" || status=$?
exit "$status"
