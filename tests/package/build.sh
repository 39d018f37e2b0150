#!/usr/bin/env bash
# Builds the Debian package from the build tree into a folder of its own, for the package tests.
#
# Usage: bash build.sh CPACK-CONFIG OUTPUT-FOLDER
set -euo pipefail
config=${1:?usage: bash build.sh CPACK-CONFIG OUTPUT-FOLDER}
output=${2:?usage: bash build.sh CPACK-CONFIG OUTPUT-FOLDER}

rm -rf "$output"
mkdir -p "$output"
cpack -G DEB --config "$config" -B "$output"
shopt -s nullglob
packages=("$output"/*.deb)
if ((${#packages[@]} != 1)); then
    echo "FAIL: cpack made ${#packages[@]} packages in $output, expected one" >&2
    exit 1
fi
echo "built ${packages[0]}"
