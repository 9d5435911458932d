#!/usr/bin/env bash
# Sets up a Debian 12 machine for Linetally, builds it, and runs the program or the tests.
#   ./build.sh run [ARGS...]   install what is missing, build, run Linetally
#   ./build.sh test            install what is missing, build, run every test through CTest
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-run}"
shift || true

packages=(
    cmake g++ make pkg-config clang-format
    qt6-base-dev qt6-svg-dev libqt6sql6-sqlite libqt6svg6 qt6-qpa-plugins
    libsodium-dev sqlite3 libsqlite3-dev
    dbus dbus-x11 fonts-dejavu-core
)
if [ "$mode" = test ]; then
    packages+=(
        python3 python3-dbus python3-dbusmock python3-gi
        xvfb xauth openbox trayer xdotool imagemagick x11-utils
        at-spi2-core python3-pyatspi procps
        desktop-file-utils libglib2.0-bin appstream
    )
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [ "${#missing[@]}" -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINETALLY_WERROR=ON >/dev/null
cmake --build build -j"$jobs"

case "$mode" in
run)
    exec build/bin/linetally "$@"
    ;;
test)
    ctest --test-dir build --output-on-failure -j"$jobs"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
