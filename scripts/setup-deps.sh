#!/usr/bin/env bash
# Installs, on Debian, whatever the build and the tests need and is not
# installed yet. Uses sudo when not run as root; does nothing when all is
# there.
set -euo pipefail

packages=(
  cmake ninja-build g++            # tool chain
  qt6-base-dev                     # Qt 6 Widgets, PrintSupport, Test and the platform plugins
  libgtest-dev libbenchmark-dev    # tests and benchmarks
  libmpfr-dev                      # multiple-precision arithmetic where the doubles cannot decide
  fonts-dejavu-core                # so text renders under the offscreen platform
  poppler-utils                    # the tests read the printed PDF back
  locales                          # locale sources: a test builds a decimal-comma locale from them
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "error: not root and sudo is not installed; install as root: ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
