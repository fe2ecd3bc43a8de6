#!/usr/bin/env bash
# The program's start-up beside a bare Qt main window's, measured side by side: each
# round runs both (their order swapped every round) with hyperfine for the time from
# process start to the first painted window, and once each under /usr/bin/time -v for
# the peak memory. Prints the medians over the rounds and the program's ratio to the
# bare window.
#
#   bash bench/startup.sh [BUILD_DIR] [ROUNDS]      (defaults: build/, 5 rounds)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-${WANTOMIERZ_BUILD_DIR:-$ROOT/build}}" && pwd)"
ROUNDS="${2:-5}"
PROBE="$BUILD/bench/startup_probe"
BARE="$BUILD/bench/bare_window"
for program in "$PROBE" "$BARE"; do
  if [ ! -x "$program" ]; then
    echo "$program is missing: build the benchmarks first (they need libbenchmark-dev)" >&2
    exit 1
  fi
done
for tool in hyperfine /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (bash scripts/setup.sh installs it)" >&2; exit 1; }
done
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export QT_LOGGING_RULES="${QT_LOGGING_RULES:-qt.qpa.*=false}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

peak_kib() {
  /usr/bin/time -v "$1" 2>&1 >/dev/null | sed -n 's/.*Maximum resident set size (kbytes): //p'
}

for round in $(seq "$ROUNDS"); do
  if [ $((round % 2)) -eq 1 ]; then order=("$PROBE" "$BARE"); else order=("$BARE" "$PROBE"); fi
  hyperfine -N --warmup 2 --runs 10 --style none --export-csv "$work/times.csv" \
    "${order[@]}" >/dev/null 2>&1
  # command,mean,stddev,median,user,system,min,max (seconds)
  awk -F, -v probe="$PROBE" -v bare="$BARE" -v dir="$work" 'NR > 1 {
      file = ($1 == probe) ? dir "/probe.time" : dir "/bare.time"
      print $4 >> file
    }' "$work/times.csv"
  for program in "${order[@]}"; do
    if [ "$program" = "$PROBE" ]; then peak_kib "$PROBE" >> "$work/probe.peak"
    else peak_kib "$BARE" >> "$work/bare.peak"; fi
  done
  echo "round $round of $ROUNDS done" >&2
done

probe_time=$(median < "$work/probe.time")
bare_time=$(median < "$work/bare.time")
probe_peak=$(median < "$work/probe.peak")
bare_peak=$(median < "$work/bare.peak")
awk -v pt="$probe_time" -v bt="$bare_time" -v pp="$probe_peak" -v bp="$bare_peak" -v rounds="$ROUNDS" 'BEGIN {
  printf "start-up to the first painted window, median of %d rounds of 10 runs:\n", rounds
  printf "  program      %7.1f ms\n  bare window  %7.1f ms\n  ratio        %7.2f (goal <= 1.25)\n", pt * 1000, bt * 1000, pt / bt
  printf "peak memory, median of %d runs:\n", rounds
  printf "  program      %7.1f MiB\n  bare window  %7.1f MiB\n  ratio        %7.2f (goal <= 1.3)\n", pp / 1024, bp / 1024, pp / bp
}'
