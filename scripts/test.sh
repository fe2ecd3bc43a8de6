#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite, headless: the ctest suites, then each
# extra check in scripts/checks/ in order (each exits non-zero on a finding).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
(cd "$BUILD" && ctest --output-on-failure -j"$(nproc)")
export ROOT BUILD
for check in "$ROOT"/scripts/checks/*.sh; do
  [ -e "$check" ] || continue
  echo "== $(basename "$check")"
  bash "$check"
done
