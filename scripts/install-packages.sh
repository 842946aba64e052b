#!/usr/bin/env bash
# Installs whichever of the project's Debian packages are missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache mold pkg-config clang-format
  libboost1.81-dev libpolyclipping-dev nlohmann-json3-dev libpugixml-dev libfmt-dev
  libfreetype-dev libfontconfig-dev fonts-dejavu-core libdxflib-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Some Debian packages are missing; as root, run: apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi

# What apt says goes to a log, which is shown only when it fails.
echo "Installing ${missing[*]}" >&2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { "${as_root[@]}" apt-get update -qq &&
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; } \
  >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
