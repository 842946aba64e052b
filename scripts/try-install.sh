#!/usr/bin/env bash
# Installs a finished build into a temporary folder, then builds and runs examples/embedding against it.
# Usage: scripts/try-install.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "${1:-build}" --prefix "$scratch/prefix" >/dev/null
cmake -S examples/embedding -B "$scratch/build" -G Ninja -DCMAKE_PREFIX_PATH="$scratch/prefix" --log-level=WARNING
cmake --build "$scratch/build"
DRAVIK_HOME=$scratch/home "$scratch/build/embedding"
