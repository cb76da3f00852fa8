#!/usr/bin/env bash
# Sets up what is missing, checks the formatting, builds, and runs the whole
# test suite three times: in the optimised build, under AddressSanitizer +
# UndefinedBehaviorSanitizer, and built with Clang; then builds and tests the
# browser edition, and checks the installed tree and the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
echo "== format =="
scripts/check-format.sh
jobs=$(nproc)
for preset in default sanitize clang; do
  echo "== ${preset} build =="
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
echo "== browser edition =="
scripts/web.sh
echo "== install and package =="
scripts/check-install.sh
