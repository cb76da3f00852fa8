#!/usr/bin/env bash
# Checks that every C++ file of the tree is as clang-format (.clang-format at
# the root) writes it; lists those that are not. Tables laid out by hand sit
# between "// clang-format off" and "// clang-format on".
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "Not formatted; run: clang-format -i FILE" >&2
  exit 1
fi
echo "clang-format: ${#files[@]} files formatted"
