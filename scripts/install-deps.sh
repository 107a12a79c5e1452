#!/usr/bin/env bash
# Installs, from Debian's archive, whatever is missing of what the project
# needs. Safe to run again: it asks apt only when something is absent.
#
#   scripts/install-deps.sh run        building and running the program
#   scripts/install-deps.sh            that, and everything the tests use: the
#                                      test libraries, X and Wayland servers,
#                                      the Windows build, fuzzing, the package
#                                      check
#   scripts/install-deps.sh --check [run]
#                                      installs nothing; fails when something
#                                      of the list is missing
set -euo pipefail

run_packages=(
    # build
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
    libpng-dev             # the pictures, read without Qt's image-format plugins
    qt6-tools-dev qt6-l10n-tools   # lupdate and lrelease through CMake's LinguistTools
    # run: what the package depends on or recommends beyond the Qt libraries
    fonts-dejavu-core fonts-liberation   # text for widgets, PDFs and the default "Courier New"
    qt6-wayland            # natively on a Wayland desktop
    qt6-translations-l10n  # Qt's own buttons and dialogs in the user's language
    libqt6sql6-sqlite      # the tank's log: Qt SQL's SQLite driver, loaded at run time
)
test_packages=(
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    locales-all            # the tests run under a comma-decimal locale
    poppler-utils          # pdftotext reads printed reports back
    xvfb xauth xdotool xclip   # the program under a real X server
    libxcb-damage0-dev     # the start-up benchmark's launcher sees the first frame drawn
    openbox x11-utils      # the same under a window manager; xprop reads its hints
    weston                 # natively on a headless Wayland compositor
    at-spi2-core dbus-daemon python3-pyatspi   # what a screen reader reads of it
    desktop-file-utils appstream libxml2-utils shared-mime-info groff-base libglib2.0-bin
    clang libclang-rt-14-dev   # libFuzzer
    clang-format git       # the layout check runs over the tracked sources
    g++-mingw-w64-x86-64-posix googletest wine64   # core and storage built for Windows, run under Wine
    # packaging
    dpkg-dev file lintian
)

check_only=false
if [ "${1:-}" = --check ]; then
    check_only=true
    shift
fi
case "${1:-all}" in
    run) packages=("${run_packages[@]}") ;;
    all) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: $0 [--check] [run|all]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
$check_only && exit 1

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
