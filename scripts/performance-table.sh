#!/usr/bin/env bash
# Builds and runs all benchmarks, and prints the tables of docs/performance.md.
# Usage: scripts/performance-table.sh [--update]. With --update the tables replace those in that file.
set -euo pipefail
cd "$(dirname "$0")/.."

page=docs/performance.md
begin='<!-- measured: begin -->'
end='<!-- measured: end -->'

case "$*" in
  '') update=false ;;
  --update) update=true ;;
  *) echo "Usage: $0 [--update]" >&2; exit 2 ;;
esac

# Standard output is left to the tables.
{
  scripts/install-packages.sh jq time
  cmake --preset release --log-level=WARNING
  cmake --build build --target benchmarks
} >&2

work=$(mktemp -d)
trap 'rm -r "$work"' EXIT
# An empty home keeps the user's own settings out of the figures.
export DRAVIK_HOME="$work/home"

# One row for each two successive sizes of a benchmark. A size is the first argument in the name of a run. Of the
# repetitions the quickest counts, as whatever else the machine does can only add time.
rows() {
  jq -r --arg program "$1" '
    def figure: if . >= 100 then round
                else pow(10; 2 - (log10 | floor)) as $scale | (. * $scale | round) / $scale end;
    def tenths: (. * 10 | round) as $n | "\($n / 10 | floor).\($n % 10)";
    def ratio: if . >= 6.05 then "**\(tenths)**" else tenths end;
    [.benchmarks[] | select(.run_type == "iteration")
     | if .error_occurred then error("\(.name): \(.error_message)") else . end]
    | group_by([.family_index, .per_family_instance_index])
    | [.[] | min_by(.cpu_time)
     | (.name | capture("^(?<name>.*?)(/(?<size>[0-9]+)(?<variant>(/[0-9]+)*))?(/iterations:[0-9]+)?$"))
       + {family: .family_index, ms: (.cpu_time * {ns: 1e-6, us: 1e-3, ms: 1, s: 1e3}[.time_unit])}]
    | group_by(.family)[] | range(0; length; 2) as $i | .[$i] as $small | .[$i + 1] as $large
    | [$program, "`\($small.name + $small.variant)`", $small.size, ($small.ms | figure)]
      + if $large then [$large.size, ($large.ms | figure), ($large.ms / $small.ms | ratio)] else ["", "", ""] end
    | "| \(map(. // "" | tostring) | join(" | ")) |"'
}

for path in build/bin/bench_*; do
  program=${path##*/bench_}
  echo "Running $path" >&2
  /usr/bin/time --format='%M' --output="$work/kilobytes" \
    "$path" --benchmark_format=json --benchmark_min_time=0.2 --benchmark_repetitions=3 \
    --benchmark_enable_random_interleaving=true | rows "$program" >>"$work/times"
  echo "| $program | $(($(<"$work/kilobytes") / 1024)) |" >>"$work/memory"
done

cat >"$work/tables" <<TABLES
Measured on $(sed -n '/^model name/{s/.*: //p;q}' /proc/cpuinfo), built with g++ $(g++ -dumpfullversion).

| Program | Benchmark | Size | CPU ms | Larger size | CPU ms | Ratio |
|---|---|--:|--:|--:|--:|--:|
$(<"$work/times")

| Program | Peak memory, MB |
|---|--:|
$(<"$work/memory")
TABLES

if $update; then
  grep -qxF "$begin" "$page" && grep -qxF "$end" "$page" || { echo "$page lacks $begin or $end" >&2; exit 1; }
  sed -i -e "/^$begin\$/r $work/tables" -e "/^$begin\$/,/^$end\$/{/^<!--/!d}" "$page"
else
  cat "$work/tables"
fi
