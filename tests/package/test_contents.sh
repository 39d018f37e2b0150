#!/usr/bin/env bash
# The Debian package as a packager would check it: its control fields, every file an installed
# program needs, a clean run path, the desktop entries and metainfo passing their validators, and
# no lintian errors.
#
# Usage: bash test_contents.sh PACKAGE-FOLDER APP-ID "PROGRAM..." "ICON-SIZE..."
set -euo pipefail
folder=${1:?usage: bash test_contents.sh PACKAGE-FOLDER APP-ID PROGRAMS ICON-SIZES}
app_id=${2:?}
read -r -a programs <<<"${3:?}"
read -r -a sizes <<<"${4:?}"

failures=0
fail()
{
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

shopt -s nullglob
packages=("$folder"/*.deb)
((${#packages[@]} == 1)) || { echo "FAIL: no single package in $folder" >&2; exit 1; }
package=${packages[0]}
echo "checking $package"

# Control fields.
field()
{
    dpkg-deb --field "$package" "$1"
}
[[ $(field Package) == zizodaved ]] || fail "the package is called '$(field Package)'"
[[ $(field Version) == 1.1.0.10 ]] || fail "the package's version is '$(field Version)'"
[[ -n $(field Section) ]] || fail "the package has no section"
[[ -n $(field Maintainer) ]] || fail "the package has no maintainer"
[[ $(field Description) == *"Bexo's Math"* ]] || fail "the description does not name the program"
if [[ " ${programs[*]} " == *" ZizodAvedProgress "* ]]; then
    [[ $(field Description) == *"Bexo's Math Progress"* ]] ||
        fail "the description does not name the progress program"
fi
# The libraries come from dpkg-shlibdeps reading the binary, which gives versioned entries.
depends=$(field Depends)
for library in libqt6widgets6 libqt6multimedia6 libc6; do
    [[ $depends =~ (^|, )$library\ \(\>=\  ]] || fail "Depends lacks a versioned $library: $depends"
done
# Plugins the binaries load by name, which dpkg-shlibdeps cannot see: the answer history needs Qt
# SQL's SQLite driver.
[[ $depends =~ (^|, )libqt6sql6-sqlite(,|$) ]] || fail "Depends lacks libqt6sql6-sqlite: $depends"
# And its PostgreSQL driver, which delivers the history to a class server.
[[ $depends =~ (^|, )libqt6sql6-psql(,|$) ]] || fail "Depends lacks libqt6sql6-psql: $depends"
# The voice that reads the problems aloud is recommended: without it practice goes on silent.
recommends=$(field Recommends)
for voice in qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng; do
    [[ $recommends =~ (^|, )$voice(,|$) ]] || fail "Recommends lacks $voice: $recommends"
done

# Files.
mapfile -t listed < <(dpkg-deb --contents "$package" | awk '{ print $NF }' | sed 's|^\./|/|')
expected=(/usr/share/doc/zizodaved/copyright /usr/share/doc/zizodaved/LICENSE
    /usr/share/doc/zizodaved/changelog.gz
    "/usr/share/applications/$app_id.desktop" "/usr/share/metainfo/$app_id.metainfo.xml"
    "/usr/share/icons/hicolor/scalable/apps/$app_id.svg")
for program in "${programs[@]}"; do
    expected+=("/usr/bin/$program" "/usr/share/man/man6/$program.6.gz")
done
if [[ " ${programs[*]} " == *" ZizodAvedProgress "* ]]; then
    expected+=("/usr/share/applications/$app_id.Progress.desktop")
fi
expected+=("/usr/lib/zizodaved/modules/zizodsound.so")
# What a school's administrator sets the class server up with.
expected+=(/usr/share/zizodaved/server/class-server.sql /usr/share/zizodaved/server/zizodaved-class-setup)
for wave in laser correct1 correct2 correct3 doh1 doh2 doh3 clap ricochet; do
    expected+=("/usr/share/zizodaved/sounds/$wave.wav")
done
for size in "${sizes[@]}"; do
    expected+=("/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
for path in "${expected[@]}"; do
    # Not grep -q: it would stop reading at the first match, and under pipefail the printf it
    # cut off would count as a failure.
    printf '%s\n' "${listed[@]}" | grep -xF -- "$path" >/dev/null || fail "the package lacks $path"
done

tree=$(mktemp -d "${TMPDIR:-/tmp}/zizodaved-package.XXXXXX")
trap 'rm -rf "$tree"' EXIT
dpkg-deb --extract "$package" "$tree"

for size in "${sizes[@]}"; do
    icon="$tree/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png"
    [[ -f $icon ]] || continue
    [[ $(file -b "$icon") == "PNG image data, $size x $size,"* ]] ||
        fail "$icon is not a $size x $size PNG: $(file -b "$icon")"
done

# A packaged program finds its libraries through the system, not a path baked into it.
for program in "${programs[@]}"; do
    binary="$tree/usr/bin/$program"
    [[ -x $binary ]] || { fail "$binary is not executable"; continue; }
    if readelf --dynamic "$binary" | grep -E 'RPATH|RUNPATH'; then
        fail "$program carries a run path"
    fi
done

for entry in "$tree"/usr/share/applications/*.desktop; do
    desktop-file-validate "$entry" || fail "desktop-file-validate rejects $(basename "$entry")"
done
grep -qxF "Icon=$app_id" "$tree/usr/share/applications/$app_id.desktop" ||
    fail "the desktop entry does not name the installed icon"
appstreamcli validate --no-net "$tree/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli rejects the metainfo"
if [[ " ${programs[*]} " == *" ZizodAvedProgress "* ]]; then
    grep -qF "Bexo's Math Progress" "$tree/usr/share/metainfo/$app_id.metainfo.xml" ||
        fail "the metainfo does not mention the progress program"
fi
for program in "${programs[@]}"; do
    page="$tree/usr/share/man/man6/$program.6.gz"
    [[ -f $page ]] || continue
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "the manual page of $program has warnings: $warnings"
done

lintian --fail-on error "$package" || fail "lintian reports errors"

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "PASS"
