#!/usr/bin/env bash
# Fuzzes the readers side by side.  Usage: fuzz/run.sh [seconds [reader ...]]
# Corpora, logs and findings stay in build-fuzz/fuzz/<reader>.
set -euo pipefail
cd "$(dirname "$0")/.."

all=(dxf xml job countersink microjoint leadseal technology mapping)
seconds=${1:-600}
readers=("${@:2}")
[ ${#readers[@]} -gt 0 ] || readers=("${all[@]}")
work=build-fuzz/fuzz

scripts/install-packages.sh clang libclang-rt-14-dev
[ -f build-fuzz/build.ninja ] || cmake --preset fuzz --log-level=WARNING >&2
cmake --build build-fuzz --target fuzzers dravik_runner 2>&1 | scripts/quiet-build.sh >&2

export DRAVIK_HOME=$PWD/$work/home
dravik=build-fuzz/bin/dravik

# Every command and action, with the fields of its parameter as `list` shows them.
seed_job() {
  cp examples/job.json examples/jobs/*.json "$work/job/corpus"
  "$dravik" list | awk -v folder="$work/job/corpus" '
    function save(kind, rest) { printf "{\"steps\": [{\"%s\": \"%s\"%s}]}\n", kind, name, rest >(folder "/" kind "-" name) }
    /^[A-Z]/ { section = $1 }
    /^  [^ ]/ { name = $1; sub(/:$/, "", name); if (section == "Actions") save("action", "") }
    /^ +param:/ { save("command", sub(/.*, by default /, "") ? ", \"param\": " $0 : "") }'
}

# Mostly what the program itself saves: the small jobs of seeds/xml make the package's shape and block classes, and the
# example job its technology on the example sheet.
seed_xml() {
  cp fuzz/seeds/xml/*.xml "$work/xml/corpus"
  save() { "$dravik" run "$1" "${@:3}" --out "$work/xml/corpus/$(basename "$2").xml" >/dev/null; }
  for drawing in fuzz/seeds/dxf/*.dxf examples/sheet.dxf; do save "$drawing" "$drawing"; done
  for job in fuzz/seeds/xml/*.json; do save fuzz/seeds/xml/plates.dxf "$job" --job "$job"; done
  save examples/sheet.dxf examples/job.json --job examples/job.json
}

seed_dxf() { cp examples/sheet.dxf "$work/dxf/corpus"; }

for reader in "${readers[@]}"; do
  mkdir -p "$work/$reader/corpus"
  [ "$reader" = xml ] || cp "fuzz/seeds/$reader"/* "$work/$reader/corpus"
  case $reader in dxf | job | xml) "seed_$reader" 2>"$work/$reader/seeding.log" ;; esac
  # The words of the reader's format, and numbers at the edges of what it may meet.
  cat "fuzz/dicts/$reader.dict" fuzz/numbers.dict >"$work/$reader/dict"
done

# The readers of settings files run a few hundred inputs a second and find a new path in almost every few bytes, so
# libFuzzer's slow growth of the input length, which waits for a pause in new coverage, would keep them at the 17 bytes
# or so that they reach in the first seconds. Inputs may have the full length from the start.
declare -A pids
for reader in "${readers[@]}"; do
  "build-fuzz/bin/fuzz_$reader" -max_total_time="$seconds" -timeout=25 -artifact_prefix="$work/$reader/" -len_control=0 \
    -dict="$work/$reader/dict" "$work/$reader/corpus" >"$work/$reader/log" 2>&1 &
  pids[$reader]=$!
done

status=0
for reader in "${readers[@]}"; do
  if wait "${pids[$reader]}"; then
    echo "$reader: $(grep -a 'cov:' "$work/$reader/log" | tail -n 1)"
  else
    echo "$reader: a finding, see $work/$reader/log"
    status=1
  fi
done
exit $status
