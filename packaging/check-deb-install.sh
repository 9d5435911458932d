#!/usr/bin/env bash
# Builds the Linetally .deb, installs it with apt-get into a throw-away Debian 12 root made
# by debootstrap, and checks there, on a bare system, that the program starts from its menu
# entry's Exec line (offscreen) and records an online period of a stand-in pppd line.
#
#   packaging/check-deb-install.sh [BUILD_DIR]      (as root; BUILD_DIR defaults to build)
#
# LINETALLY_DEB_ROOT_TARBALL names a tarball of the bare root: made after debootstrap when
# missing, unpacked instead of running debootstrap when present (to repeat the check
# without downloading the base system again).
# LINETALLY_DEBIAN_MIRROR overrides the mirror (by default the first Debian mirror that apt
# uses on this machine). Prints the time each stage took. Everything it makes lives in one
# temporary folder that is removed at the end; mounts live in a private mount namespace.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
build=$(realpath "${1:-build}")

if [ "$(id -u)" -ne 0 ]; then
    echo "check-deb-install: must run as root (debootstrap, chroot)" >&2
    exit 2
fi
for tool in debootstrap unshare chroot cpack python3; do
    command -v "$tool" >/dev/null || { echo "check-deb-install: $tool is not installed" >&2; exit 2; }
done

mirror=${LINETALLY_DEBIAN_MIRROR:-}
if [ -z "$mirror" ]; then
    mirror=$(grep -rhoE '(URIs:|deb) +https?://[^ ]+/debian/?( |$)' /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null |
        awk '{print $2}' | head -n1 || true)
    mirror=${mirror:-http://deb.debian.org/debian}
fi

work=$(mktemp -d /tmp/linetally-deb-check.XXXXXX)
trap 'rm -rf --one-file-system "$work"' EXIT
root=$work/root
started=$SECONDS
stage_started=$SECONDS
stage() {
    echo "check-deb-install: $1 took $((SECONDS - stage_started)) s"
    stage_started=$SECONDS
}

cmake --build "$build" --target linetally linetally_shipped_database fake_pppd >/dev/null
(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/linetally_*.deb)
echo "check-deb-install: $(basename "$deb")"
dpkg-deb --field "$deb" Depends
stage "building the package"

tarball=${LINETALLY_DEB_ROOT_TARBALL:-}
if [ -n "$tarball" ] && [ -f "$tarball" ]; then
    mkdir -p "$root"
    tar -xpf "$tarball" -C "$root"
    stage "unpacking the bare Debian 12 root"
else
    debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
        { tail -n 30 "$work/debootstrap.log"; exit 1; }
    if [ -n "$tarball" ]; then
        tar -cpf "$tarball" -C "$root" .
    fi
    stage "making the bare Debian 12 root"
fi

cp "$deb" "$root/tmp/"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p "$root/opt/check"
cp "$build/tests/fake_pppd" "$root/opt/check/"
cp "$source_dir/packaging/in-root-check.sh" "$root/opt/check/"

# Inside a mount and pid namespace of its own, so /proc (which the program reads to find
# pppd) is mounted for this check only and every process ends with it.
unshare --mount --pid --fork --kill-child sh -c '
    set -e
    mount --make-rprivate /
    mount -t proc proc "$1/proc"
    mount -t tmpfs tmpfs "$1/dev/shm" 2>/dev/null || true
    chroot "$1" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
        sh -c "apt-get update -qq && apt-get install -y -qq /tmp/$(basename "$2")" >"$3/apt.log" 2>&1 ||
        { tail -n 30 "$3/apt.log"; exit 1; }
    echo "check-deb-install: installed with $(grep -c "^Setting up" "$3/apt.log") packages set up"
' sh "$root" "$deb" "$work"
stage "apt-get install of the package"

unshare --mount --pid --fork --kill-child sh -c '
    set -e
    mount --make-rprivate /
    mount -t proc proc "$1/proc"
    chroot "$1" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin /bin/sh /opt/check/in-root-check.sh
' sh "$root"
stage "starting from the menu entry and recording a period"

python3 - "$root/home/tester/.local/share/Linetally/db2.mdb" <<'PY'
import sqlite3, sys
rows = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True).execute(
    "SELECT Duration, ConnectionName FROM durations").fetchall()
print(f"check-deb-install: recorded periods {rows}")
if len(rows) != 1 or rows[0][1] != "Provider" or rows[0][0] < 2:
    sys.exit("check-deb-install: FAILED: expected one period of at least 2 minutes on Provider")
PY
echo "check-deb-install: OK in $((SECONDS - started)) s"
