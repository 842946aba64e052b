#!/usr/bin/env bash
# Runs clang-tidy over the given sources, or over all of the package, the host and the runner.
# A header is checked with the sources that include it. JOBS limits the number of parallel runs.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh clang-14 clang-tidy-14
cmake --preset tidy --log-level=WARNING >/dev/null

if [ $# -gt 0 ]; then
  printf '%s\0' "$@"
else
  git ls-files -z --cached --others --exclude-standard 'CAD/*.cpp' 'host/*.cpp' 'runner/*.cpp'
fi | xargs -0 -P "${JOBS:-$(nproc)}" -n 1 clang-tidy-14 -p build-tidy --quiet --extra-arg=-fno-caret-diagnostics
