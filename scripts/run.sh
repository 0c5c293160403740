#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

bash "$root/scripts/setup-deps.sh"
cmake -S "$root" -B "$root/build-run" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQFP_TESTS=OFF -DQFP_BENCH=OFF
cmake --build "$root/build-run" --target quorvel -j "$(nproc)"
exec "$root/build-run/quorvel"
