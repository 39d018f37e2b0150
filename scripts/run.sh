#!/usr/bin/env bash
# Installs what is missing, builds the program (quickly when nothing changed) and starts it.
#
#   sudo bash scripts/run.sh     or, as root:   bash scripts/run.sh
#
# Under sudo only the package install runs as root; the build and the program run as the user
# who called sudo, so the build folder, the settings and the log belong to that user. Only the
# program and its sound files are built, not the tests and benchmarks, so the first start is
# quick; scripts/test.sh builds the rest in the same build folder.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
ZIZOD_INSTALL_ARGUMENTS=--program
source scripts/lib/prepare.sh
zizod_prepare scripts/run.sh "$@"

# A first configure leaves the tests and benchmarks out, since their packages may be missing;
# scripts/test.sh turns them on in the same build folder.
[[ -f build/Makefile ]] || cmake --preset default -DZIZOD_BUILD_TESTS=OFF -DZIZOD_BUILD_BENCH=OFF
cmake --build --preset program
exec build/bin/ZizodAved
