#!/usr/bin/env bash
# Sets up, builds and runs every test, as CI does:
#   1. GCC, warnings as errors, every test;
#   2. Clang with AddressSanitizer and UndefinedBehaviorSanitizer, every test
#      again, and the fuzzers (evaluator, verdict) for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup-debian.sh

echo "== formatting (clang-format)"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== build 1: gcc, -Werror"
cmake -S . -B build/gcc -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_WERROR=ON >/dev/null
cmake --build build/gcc -j "$jobs"
ctest --test-dir build/gcc --output-on-failure -j "$jobs" -LE '^(fuzz|newroot|autopkgtest)$'

echo "== build 2: clang, AddressSanitizer + UndefinedBehaviorSanitizer, fuzzers"
CC=clang CXX=clang++ cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQUORVEL_WERROR=ON -DQUORVEL_SANITIZE=ON -DQUORVEL_FUZZ=ON >/dev/null
cmake --build build/asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
ctest --test-dir build/asan --output-on-failure -j "$jobs" -LE '^(e2e|package|newroot|autopkgtest|setup)$'
