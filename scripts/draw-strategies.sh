#!/usr/bin/env bash
# Draws the pictures of docs/path-generators.md again: each strategy on docs/strategies/sheet.dxf.
# Usage: scripts/draw-strategies.sh [RUNNER], by default build/bin/dravik.
set -euo pipefail
root="$(dirname "$0")/.."
runner="${1:-$root/build/bin/dravik}"
pictures="$root/docs/strategies"

# An empty home keeps the user's own settings out of the pictures.
DRAVIK_HOME="$(mktemp -d)"
export DRAVIK_HOME
trap 'rm -r "$DRAVIK_HOME"' EXIT

draw() {
  cat >"$DRAVIK_HOME/job.json" <<JOB
{"import": {"parts": true}, "steps": [
  {"select": "all"},
  {"commonLine": {"generator": "$2", "param": {
    "Cuts": {"FGapDis": 3}, "LeadIns": {"LeadInType": 1, "LeadInLength": 5}, "AlgParams": {"FArrayDirection": 1}}}}
]}
JOB
  "$runner" run "$pictures/sheet.dxf" --job "$DRAVIK_HOME/job.json" --svg "$pictures/$1.svg"
}

draw part-by-part TSinglePartPathGenerator
draw main-after TSinglePathWithMainAfter
draw multi-part TSinglePathWithMainAfterForMulti
draw ladder TLadderPath
draw snake TSnakePathGenerator
draw one-stroke TUnicursalPathGenerator
draw c-type TCTypePathGenerator
draw one-line TOneLinePathGenerator
draw wave TWavePathGenerator
