#!/usr/bin/env bash
# Builds and runs the benchmarks. Arguments go to Google Benchmark, e.g. --benchmark_filter=RTree
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
cmake --preset release --log-level=WARNING
cmake --build build --target benchmarks
for program in build/bin/bench_*; do
  "$program" --benchmark_time_unit=ms "$@"
done
