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
  cmake -S "$root" -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure --timeout 300 -j "$jobs")
}

# Optimised without debug information, which would only slow the build.
suite "$root/build-test" -DQFP_SANITIZE=OFF -DQFP_BENCH=ON \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Unoptimised, the quickest to build, with line numbers for the sanitizers'
# stack traces.
suite "$root/build-asan" -DQFP_SANITIZE=ON -DQFP_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1"
