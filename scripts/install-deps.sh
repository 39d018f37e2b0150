#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing the program need, and only
# the ones that are missing. With everything present it asks nothing of the network and returns
# at once, so the other scripts call it every time.
#
#   bash scripts/install-deps.sh             install what is missing (as root)
#   bash scripts/install-deps.sh --program   only what building and running the programs needs
#   bash scripts/install-deps.sh --list      print both lists, one package a line, each under a
#                                            comment line (with --program, the first alone)
set -euo pipefail

# The one list of what the project needs from the system, in two parts: what building and
# running the programs needs (scripts/run.sh installs only that), and what the tests, benchmarks,
# fuzz targets and package checks add (scripts/test.sh installs both).
program_packages=(
    # Compiler, make and CMake.
    build-essential
    cmake
    # Qt 6 widgets and multimedia, with the xcb platform plugin. Qt's CMake files look for the
    # OpenGL and Vulkan headers even though the program draws with neither; Qt Charts' CMake
    # files need Qt OpenGL's.
    qt6-base-dev
    qt6-multimedia-dev
    qt6-qpa-plugins
    libqt6multimedia6
    libgl-dev
    libglx-dev
    libopengl-dev
    libvulkan-dev
    libqt6opengl6-dev
    # The icon is drawn by the build and written as PNG, ICO and SVG.
    qt6-svg-dev
    # The answer history (an SQLite database through Qt SQL's driver) and the progress program's
    # trend charts; Qt's print support comes with qt6-base-dev.
    qt6-charts-dev
    libqt6sql6-sqlite
    # A school's class server: Qt SQL's PostgreSQL driver, which the practice program loads to
    # deliver the answers.
    libqt6sql6-psql
    # Reading the problems aloud: Qt's speech library, whose CMake files also look for Qt QML's
    # (in qt6-declarative-dev, which qt6-speech-dev does not pull in), its engine plugin for the
    # desktop's speech server, and that server with a voice for every language the program speaks.
    qt6-speech-dev
    qt6-declarative-dev
    qt6-speech-speechd-plugin
    speech-dispatcher
    speech-dispatcher-espeak-ng
    espeak-ng
    # Local dates and times: the progress program counts days in the user's own time zone.
    tzdata
    # Fonts: Liberation Mono stands in for Courier New, Liberation Sans for the dialog font.
    fonts-liberation
    # View Log opens the activity log with the desktop's default text editor.
    xdg-utils
    # The translations: Qt Linguist's tools and their CMake files, which turn the .ts files into
    # the .qm files built into the programs, and Qt's own texts (the standard buttons) in the
    # languages the programs speak.
    qt6-tools-dev
    qt6-l10n-tools
    qt6-tools-dev-tools
    qt6-translations-l10n
)
test_packages=(
    # Benchmarks and the source formatter.
    libbenchmark-dev
    clang-format
    # The fuzz targets: clang with libFuzzer and the sanitizers' runtime.
    clang
    libclang-rt-14-dev
    # The start-up benchmark's watcher: X events of windows mapped and drawn.
    pkg-config
    libxcb1-dev
    libxcb-damage0-dev
    # Tests that drive the real windows: a virtual display, a keyboard robot, window lookups and
    # screenshots.
    xvfb
    xdotool
    x11-utils
    imagemagick
    # A real window manager, and a way to ask it for what its title-bar buttons do.
    openbox
    wmctrl
    # What a screen reader hears: a private D-Bus session with the accessibility bus, and the
    # Python bindings that walk the program's accessible tree.
    dbus
    dbus-bin
    at-spi2-core
    python3
    python3-pyatspi
    # Tests that measure the sound played: a private sound server with a null output and a
    # recorder.
    pulseaudio
    pulseaudio-utils
    # The Debian package: CPack asks dpkg-shlibdeps (and file) for the libraries it needs; the
    # package tests check it with the desktop entry and metainfo validators, lintian and the
    # manual page formatter, and run it as another user under a tracer that sees which wave
    # files it opens.
    dpkg-dev
    file
    desktop-file-utils
    appstream
    lintian
    man-db
    strace
    # The class server's tests: a private PostgreSQL server they start themselves, with a
    # certificate authority and a server certificate made for the run.
    postgresql
    openssl
)

usage() {
    echo "usage: bash scripts/install-deps.sh [--program] [--list]" >&2
    exit 2
}

# --program: only what building and running the programs needs.
only_program=false
list=false
for argument in "$@"; do
    case $argument in
    --program) only_program=true ;;
    --list) list=true ;;
    *) usage ;;
    esac
done

if $list; then
    echo "# building and running the programs (scripts/run.sh)"
    printf '%s\n' "${program_packages[@]}"
    if ! $only_program; then
        echo "# the tests, benchmarks and checks as well (scripts/test.sh)"
        printf '%s\n' "${test_packages[@]}"
    fi
    exit 0
fi

packages=("${program_packages[@]}")
$only_program || packages+=("${test_packages[@]}")

# One dpkg-query for the lot: it prints the installed ones and complains about the others.
installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null |
    awk '$2 == "installed" { print $1 }' || true)
missing=()
for package in "${packages[@]}"; do
    grep -qxF "$package" <<<"$installed" || missing+=("$package")
done

if [[ ${#missing[@]} -eq 0 ]]; then
    echo "install-deps: all ${#packages[@]} packages are installed."
    exit 0
fi

command=(apt-get install -y --no-install-recommends "${missing[@]}")
if [[ $(id -u) -ne 0 ]]; then
    echo "install-deps: missing packages: ${missing[*]}" >&2
    echo "install-deps: run this as root (or with sudo), then try again:" >&2
    echo "    ${command[*]}" >&2
    exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update
"${command[@]}"
