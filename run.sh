#!/usr/bin/env bash
# Installs what is missing, builds, and runs the example job. Arguments, if there are any, go to `dravik` instead.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

# Standard output is left to the program.
(
  cd "$root"
  scripts/install-packages.sh
  [ -f build/build.ninja ] || cmake --preset release --log-level=WARNING
  cmake --build build --target dravik_runner 2>&1 | scripts/quiet-build.sh
) >&2

[ $# -eq 0 ] || exec "$root/build/bin/dravik" "$@"

cd "$root"
results=build/example
mkdir -p "$results"
build/bin/dravik run examples/sheet.dxf --job examples/job.json \
  --out "$results/sheet.xml" --svg "$results/sheet.svg" --report "$results/report.json"
echo "The picture is $root/$results/sheet.svg"
