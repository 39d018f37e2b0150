#!/usr/bin/env bash
# Runs a command of the project in a brand-new, minimal Debian 12 root made from packages alone,
# the way a new machine would run it: nothing installed but Debian's essential packages and apt,
# the source tree copied in, the command run there as root. A package the project forgets to
# list is missing there, whatever the machine running this happens to have.
#
#   bash scripts/fresh-root.sh [--keep DIR] [--display :N] -- COMMAND...
#
#   COMMAND       run from the top of the copied tree inside the root, e.g. bash scripts/test.sh
#   --keep DIR    make the root in DIR and leave it there afterwards (default: a temporary folder,
#                 removed at the end)
#   --display :N  share the X server :N of this machine with the root (its socket), so that a
#                 program started inside can be seen and timed from outside
#
# The root is made with mmdebstrap (variant apt) from this machine's own Debian package sources,
# so no address is written here. Run as root; exits with the command's exit code.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

usage() {
    echo "usage: bash scripts/fresh-root.sh [--keep DIR] [--display :N] -- COMMAND..." >&2
    exit 2
}

keep=
display=
while [[ $# -gt 0 ]]; do
    case $1 in
    --keep)
        [[ $# -ge 2 ]] || usage
        keep=$2
        shift 2
        ;;
    --display)
        [[ $# -ge 2 && $2 =~ ^:[0-9]+$ ]] || usage
        display=$2
        shift 2
        ;;
    --)
        shift
        break
        ;;
    *) usage ;;
    esac
done
[[ $# -gt 0 ]] || usage
if [[ $(id -u) -ne 0 ]]; then
    echo "fresh-root: run this as root: it makes a root file system and mounts inside it" >&2
    exit 1
fi

# Only mmdebstrap itself comes from this machine; it is what makes the root.
if ! command -v mmdebstrap >/dev/null; then
    echo "fresh-root: installing mmdebstrap"
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends mmdebstrap ||
        { apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y \
            --no-install-recommends mmdebstrap; }
fi

# This machine's Debian sources (one-line or deb822 files naming the bookworm suites); other
# sources the machine may have (third-party repositories) stay out of the root.
sources=()
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] || continue
    grep -qE '^[^#]*[[:space:]]bookworm(-updates|-security)?([[:space:]]|$)' "$file" &&
        sources+=("$file")
done
if [[ ${#sources[@]} -eq 0 ]]; then
    echo "fresh-root: this machine has no Debian 12 (bookworm) package source" >&2
    exit 1
fi

if [[ -n $keep ]]; then
    root=$keep
    mkdir -p "$root"
else
    root=$(mktemp -d "${TMPDIR:-/var/tmp}/zizodaved-root.XXXXXX")
fi
cleanup() {
    [[ -n $keep ]] || rm -rf --one-file-system "$root"
}
trap cleanup EXIT

if [[ ! -x $root/usr/bin/apt-get ]]; then
    started=$SECONDS
    mmdebstrap --variant=apt --quiet bookworm "$root" "${sources[@]}"
    echo "fresh-root: a minimal Debian 12 root in $((SECONDS - started)) s: $(chroot "$root" \
        dpkg-query -W -f='.\n' | wc -l) packages"
fi

# The source tree as a clean clone has it: the files git tracks (or, outside a checkout, all but
# the build folders).
rm -rf "$root/src"
mkdir -p "$root/src"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
        tar --null --files-from=- --create --file=- | tar --extract --file=- --directory="$root/src"
else
    tar --exclude='./build*' --create --file=- . | tar --extract --file=- --directory="$root/src"
fi

# A private mount namespace, so nothing mounted here outlives the command or shows on this
# machine: the kernel's file systems, a /dev of this machine's, a fresh /tmp and /dev/shm.
inner=$(
    cat <<'EOF'
set -euo pipefail
root=$1 display=$2
shift 2
mount --make-rprivate /
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --rbind /dev "$root/dev"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
if [[ -n $display ]]; then
    mkdir -p "$root/tmp/.X11-unix"
    mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
fi
exec chroot "$root" /usr/bin/env -i \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-}" ${display:+DISPLAY=$display} \
    /bin/bash -c 'cd /src && exec "$@"' bash "$@"
EOF
)
status=0
unshare --mount --pid --fork --kill-child bash -c "$inner" bash "$root" "$display" "$@" ||
    status=$?
exit "$status"
