#!/usr/bin/env bash
# A generated table far larger than the shipped one, through the core and through the
# window: load and both fillings, calculate and peak memory (core_run), then the main
# window with it, the time to its first paint, scrolling both lists and the peak
# memory of the whole program (startup_probe).
#
#   bash bench/large_table.sh [BUILD_DIR] [ROWS] [RUNS]   (defaults: build/, 1000000, 3)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-${WANTOMIERZ_BUILD_DIR:-$ROOT/build}}" && pwd)"
ROWS="${2:-1000000}"
RUNS="${3:-3}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export QT_LOGGING_RULES="${QT_LOGGING_RULES:-qt.qpa.*=false}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$BUILD/bench/make_table" "$ROWS" "$work/dane.csv"
size=$(stat -c %s "$work/dane.csv")
echo "table: $ROWS rows, $((size / 1024 / 1024)) MiB"

for run in $(seq "$RUNS"); do
  echo "== core, run $run"
  "$BUILD/bench/core_run" "$work/dane.csv"
done

for run in $(seq "$RUNS"); do
  echo "== window, run $run"
  /usr/bin/time -v "$BUILD/bench/startup_probe" --folder "$work" --report 2> "$work/window.txt" || true
  grep -E 'painted|table read' "$work/window.txt"
  peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/window.txt")
  elapsed=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/window.txt")
  awk -v peak="$peak" -v size="$size" -v elapsed="$elapsed" 'BEGIN {
    printf "whole process %s, peak memory %.1f MiB = %.2f x the file\n", elapsed, peak / 1024, peak * 1024 / size }'
done

echo "== scrolling (each step moves the bar and repaints the list at once)"
"$BUILD/bench/startup_probe" --folder "$work" --scroll 2>&1 | grep -E '^ListView'
