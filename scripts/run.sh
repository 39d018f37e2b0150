#!/usr/bin/env bash
# Installs what is missing, builds the program (quickly when nothing changed) and starts it.
#
#   sudo bash scripts/run.sh     or, as root:   bash scripts/run.sh
#
# Under sudo only the package install runs as root; the build and the program run as the user
# who called sudo, so the build folder, the settings and the log belong to that user.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if [[ ${1:-} != --as-user ]]; then
    bash scripts/install-deps.sh
    if [[ $(id -u) -eq 0 && -n ${SUDO_USER:-} && $SUDO_USER != root ]]; then
        exec runuser -u "$SUDO_USER" -- bash scripts/run.sh --as-user
    fi
fi

[[ -f build/Makefile ]] || cmake --preset default
cmake --build --preset default
exec build/bin/ZizodAved
