#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal
# build, and the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer. Exits non-zero on the first failure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

bash "$root/scripts/setup-deps.sh"

# The window tests draw on Qt's offscreen platform: no display needed.
export QT_QPA_PLATFORM=offscreen

suite() {
  local dir="$1"
  shift
  echo "== $dir"
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure --timeout 300 -j "$jobs")
}

suite "$root/build-test" -DQFP_SANITIZE=OFF -DQFP_BENCH=ON

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
suite "$root/build-asan" -DQFP_SANITIZE=ON -DQFP_BENCH=OFF
