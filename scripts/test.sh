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
# The sanitizers' allocator fills the start of every new block and hands
# freed pages back to the system every few seconds, so that the window
# tests' many short-lived paint records fault fresh pages in all the time: on
# a busy machine those page faults, not the checks, made the random walks
# several times slower. Neither setting hides a fault from the checks.
export ASAN_OPTIONS="max_malloc_fill_size=0:allocator_release_to_os_interval_ms=-1"
# Lightly optimised, as the sanitizers are meant to run: twice as fast as
# unoptimised code for a fifth more build time; line numbers for their stack
# traces.
suite "$root/build-asan" -DQFP_SANITIZE=ON -DQFP_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1"
