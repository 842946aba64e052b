#!/usr/bin/env bash
# Fuzzes the readers side by side.  Usage: fuzz/run.sh [seconds [dxf|xml|job ...]]
# Corpora, logs and findings stay in build-fuzz/fuzz/<reader>.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
readers=("${@:2}")
[ ${#readers[@]} -gt 0 ] || readers=(dxf xml job)
work=build-fuzz/fuzz

scripts/install-packages.sh clang libclang-rt-14-dev
cmake --preset fuzz --log-level=WARNING
cmake --build build-fuzz --target fuzzers dravik_runner

export DRAVIK_HOME=$PWD/$work/home
mkdir -p "$work"/{dxf,xml,job}/corpus
cp fuzz/seeds/*.dxf "$work/dxf/corpus"
cp fuzz/seeds/*.json examples/job.json examples/jobs/*.json "$work/job/corpus"
# The XML seeds are what the program itself saves, technology included.
save() { build-fuzz/bin/dravik run "$1" "${@:3}" --out "$work/xml/corpus/$(basename "$2").xml" >/dev/null 2>&1; }
for drawing in fuzz/seeds/*.dxf; do save "$drawing" "$drawing"; done
for job in examples/job.json examples/jobs/*.json; do save examples/sheet.dxf "$job" --job "$job"; done

declare -A pids
for reader in "${readers[@]}"; do
  "build-fuzz/bin/fuzz_$reader" -max_total_time="$seconds" -timeout=25 -artifact_prefix="$work/$reader/" \
    "$work/$reader/corpus" >"$work/$reader/log" 2>&1 &
  pids[$reader]=$!
done

status=0
for reader in "${readers[@]}"; do
  if wait "${pids[$reader]}"; then
    echo "$reader: $(tail -n 1 "$work/$reader/log")"
  else
    echo "$reader: a finding, see $work/$reader/log"
    status=1
  fi
done
exit $status
