#!/usr/bin/env bash
# Installs what is missing, builds, and runs all tests.  Usage: ./test.sh [release|dev|sanitize]
set -euo pipefail
cd "$(dirname "$0")"

preset=${1:-release}
folder=build
[ "$preset" = release ] || folder=build-$preset

scripts/install-packages.sh
cmake --preset "$preset" --log-level=WARNING
cmake --build "$folder"
ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure
