#!/usr/bin/env bash
# Installs, from Debian's archive, whatever of the build and test tools is
# missing. Safe to run again: it asks apt only when something is absent.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    locales-all            # the tests run under a comma-decimal locale
    fonts-dejavu-core fonts-liberation   # text for widgets, PDFs and the default "Courier New"
    poppler-utils          # pdftotext reads printed reports back
    xvfb xauth xdotool xclip   # the program under a real X server
    openbox x11-utils      # the same under a window manager; xprop reads its hints
    weston qt6-wayland     # natively on a headless Wayland compositor
    at-spi2-core dbus-daemon python3-pyatspi   # what a screen reader reads of it
    desktop-file-utils appstream libxml2-utils shared-mime-info groff-base libglib2.0-bin
    clang libclang-rt-14-dev   # libFuzzer
    clang-format git       # the layout check runs over the tracked sources
    g++-mingw-w64-x86-64-posix googletest wine64   # core and storage built for Windows, run under Wine
    # packaging
    dpkg-dev file
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
