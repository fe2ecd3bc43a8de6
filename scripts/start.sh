#!/usr/bin/env bash
# Sets up, builds and starts the program (dane.csv is placed beside the executable).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/setup.sh"
exec "$BUILD/app/wantomierz"
