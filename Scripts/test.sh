#!/usr/bin/env bash
# Builds everything twice, plain and with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test in both.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/Scripts/setup.sh"
jobs="$(nproc)"

run_build() {
	local name="$1"
	shift
	local build="$root/Build/$name"
	echo "== $name build"
	cmake -S "$root" -B "$build" "$@"
	cmake --build "$build" -j"$jobs"
	echo "== $name tests"
	ctest --test-dir "$build" --output-on-failure -j"$jobs"
}

run_build plain -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	run_build sanitize -DCMAKE_BUILD_TYPE=Debug -DVELQUORIN_SANITIZE=ON
