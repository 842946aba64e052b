#!/usr/bin/env bash
# Installs what is missing, builds, and runs the example job. Arguments, if there are any, go to `dravik` instead.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

# Passes on what the build says, but not that it had nothing to do. On a terminal its progress stays on one line.
quiet_build() {
  local line width progress=
  width=$(($(tput cols 2>/dev/null || echo 80) - 1))
  while IFS= read -r line; do
    case $line in
      'ninja: no work to do.' | *'] Re-checking globbed directories...') ;;
      '['[0-9]*/[0-9]*'] '*)
        if [ -t 2 ]; then
          printf '\r\033[K%s' "${line:0:width}"
          progress=1
        else
          printf '%s\n' "$line"
        fi
        ;;
      *)
        [ -z "$progress" ] || printf '\r\033[K'
        progress=
        printf '%s\n' "$line"
        ;;
    esac
  done
  [ -z "$progress" ] || printf '\r\033[K'
}

# Standard output is left to the program.
(
  cd "$root"
  scripts/install-packages.sh
  [ -f build/build.ninja ] || cmake --preset release --log-level=WARNING
  cmake --build build --target dravik_runner 2>&1 | quiet_build
) >&2

[ $# -eq 0 ] || exec "$root/build/bin/dravik" "$@"

cd "$root"
results=build/example
mkdir -p "$results"
build/bin/dravik run examples/sheet.dxf --job examples/job.json \
  --out "$results/sheet.xml" --svg "$results/sheet.svg" --report "$results/report.json"
echo "The picture is $root/$results/sheet.svg"
