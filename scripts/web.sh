#!/usr/bin/env bash
# The browser edition: installs what is missing (Emscripten and node to build
# and test it; Chromium, its driver and Selenium for the page's tests), builds
# build/web/velsor.html, tests the codec's binding under node, and tests the
# page in headless Chromium against the Linux velsor-cli. With --build, only
# builds the page (scripts/check-install.sh installs it from there).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

build_only=false
if [ "${1:-}" = --build ]; then build_only=true; fi

scripts/setup.sh
velsor_install_packages emscripten nodejs python3
jobs=$(nproc)
echo "== velsor.html =="
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
ls -l build/web/velsor.html
$build_only && exit 0

velsor_install_packages chromium chromium-driver python3-selenium
echo "== The binding under node =="
ctest --preset web
echo "== The page in Chromium, against velsor-cli =="
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs" --target velsor-cli
# Debian's python3, which has Selenium, whatever python3 comes first on PATH.
/usr/bin/python3 tests/web/page_test.py build/web/velsor.html build/default/cli/velsor-cli build/web/screenshots
