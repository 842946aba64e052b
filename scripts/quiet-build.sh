#!/usr/bin/env bash
# Passes on what the build says, but not that it had nothing to do. On a terminal its progress stays on one line.
# Usage: cmake --build ... 2>&1 | scripts/quiet-build.sh
set -uo pipefail

width=$(($(tput cols 2>/dev/null || echo 80) - 1))
progress=
while IFS= read -r line; do
  case $line in
    'ninja: no work to do.' | *'] Re-checking globbed directories...') ;;
    '['[0-9]*/[0-9]*'] '*)
      if [ -t 1 ]; then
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
