#!/usr/bin/env bash
# Sets up a Debian 12 machine for Linetally, builds it, and runs the program or the tests.
#   ./build.sh run [ARGS...]   install what is missing, build, run Linetally
#   ./build.sh test            install what is missing, build, run every test through CTest,
#                              then the sanitizer stage
#   ./build.sh sanitize        the sanitizer stage alone: the unit tests built with
#                              AddressSanitizer and UndefinedBehaviorSanitizer (build-asan)
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-run}"
shift || true

packages=(
    cmake g++ make pkg-config clang-format
    qt6-base-dev qt6-svg-dev libqt6sql6-sqlite libqt6svg6 qt6-qpa-plugins
    qt6-charts-dev libqt6opengl6-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libsodium-dev sqlite3 libsqlite3-dev
    dbus dbus-x11 fonts-dejavu-core
)
if [ "$mode" = test ] || [ "$mode" = sanitize ]; then
    packages+=(
        python3 python3-dbus python3-dbusmock python3-gi
        xvfb xauth openbox trayer xdotool imagemagick x11-utils
        at-spi2-core python3-pyatspi procps
        desktop-file-utils libglib2.0-bin appstream
        lintian dpkg-dev binutils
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

# Every unit test (not the end-to-end scenarios, the installation test or the format check)
# built with the sanitizers in its own folder; the first error a sanitizer reports fails its
# test.
sanitize() {
    local started=$SECONDS
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINETALLY_WERROR=ON -DLINETALLY_SANITIZE=ON -DLINETALLY_BENCHMARKS=OFF >/dev/null
    cmake --build build-asan -j"$jobs"
    local built=$SECONDS
    ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1" \
        LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0" \
        UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        ctest --test-dir build-asan --output-on-failure -j"$jobs" -LE 'e2e|install|package' -E '^(format|layering)$'
    echo "Sanitizer stage: build $((built - started)) s, tests $((SECONDS - built)) s"
}

if [ "$mode" = sanitize ]; then
    sanitize
    exit 0
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINETALLY_WERROR=ON >/dev/null
cmake --build build -j"$jobs"

case "$mode" in
run)
    exec build/bin/linetally "$@"
    ;;
test)
    ctest --test-dir build --output-on-failure -j"$jobs"
    sanitize
    ;;
*)
    echo "usage: $0 run|test|sanitize" >&2
    exit 2
    ;;
esac
