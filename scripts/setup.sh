#!/usr/bin/env bash
# Installs, with apt-get, whatever Velsor needs to build and test that this
# machine lacks, plus any packages named as arguments (scripts/bench.sh names
# its peers that way). Runs as root, or through sudo for another user.
set -euo pipefail
source "$(dirname "$0")/common.sh"

# libqt6svg6 draws the SVG images; fonts-liberation2 stands in for Arial, the window's font, at the same metrics.
packages=(g++ cmake make libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev libqt6svg6 libgl-dev fonts-liberation2)
# The window's languages: Qt Linguist's tools build them, Qt's own translations go in beside them, and the tests lay
# out Japanese and Chinese captions in a CJK font.
packages+=(qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-noto-cjk)
# clang builds the clang preset; clang-format checks the formatting.
packages+=(clang clang-format)
# valgrind measures the constant-time claims of the ciphers and hashes.
packages+=(valgrind)
# The window's accessibility test: the X11 platform plugin, a display and a session bus of its own, the
# accessibility bus, AT-SPI for Python, and keys and the clipboard from outside.
packages+=(qt6-qpa-plugins xvfb xauth dbus-daemon at-spi2-core python3-pyatspi xdotool xclip)
packages+=("$@")

velsor_install_packages "${packages[@]}"
