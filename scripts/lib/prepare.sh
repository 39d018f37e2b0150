# shellcheck shell=bash
# The step run.sh and test.sh share before they build: install the packages that are missing
# (as root), then, under sudo, go on as the user who called sudo, so that the build folder, the
# settings and the log belong to that user.
#
# Sourced from the top of the source tree; the caller passes its own path and arguments:
#
#   source scripts/lib/prepare.sh
#   zizod_prepare scripts/run.sh "$@"
#
# ZIZOD_INSTALL_ARGUMENTS, when the caller sets it, goes to install-deps.sh (run.sh sets
# --program, so that it installs only what the program needs).
#
# The second run, as the user, gets --as-user added to its arguments, and zizod_prepare returns
# at once when it sees it there.

zizod_prepare()
{
    local script=$1
    shift
    local argument
    for argument in "$@"; do
        [[ $argument == --as-user ]] && return 0
    done
    bash scripts/install-deps.sh ${ZIZOD_INSTALL_ARGUMENTS:-}
    if [[ $(id -u) -eq 0 && -n ${SUDO_USER:-} && $SUDO_USER != root ]]; then
        exec runuser -u "$SUDO_USER" -- bash "$script" "$@" --as-user
    fi
}
