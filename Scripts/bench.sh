#!/usr/bin/env bash
# Measures the library window's scan, search and sort against bare C++ floors on generated trees
# of 10,000, 100,000 and 1,000,000 files, in a Release build of its own (Build/bench). Not part of
# the tests: it takes a few minutes. The last lines give the ratios on the 100,000-file tree and the
# editor's peak memory on the 1,000,000-file tree.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/Scripts/setup.sh"
if ! dpkg -s libbenchmark-dev >/dev/null 2>&1; then
	echo "Installing: libbenchmark-dev"
	export DEBIAN_FRONTEND=noninteractive
	apt-get update -qq
	apt-get install -y -qq libbenchmark-dev
fi

build="$root/Build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELQUORIN_BENCH=ON >/dev/null
cmake --build "$build" --target velquorin-bench -j"$(nproc)" >/dev/null
bench="$build/velquorin-bench"

trees="$(mktemp -d /tmp/velquorin-trees-XXXXXX)"
trap 'rm -rf "$trees"' EXIT

results=()
for size in 10000 100000 1000000; do
	label="$((size / 1000))k"
	[ "$size" = 1000000 ] && label="1m"
	echo "== tree of $size files"
	"$bench" --make-tree "$trees/$label" "$size"
	repetitions=9
	[ "$size" = 1000000 ] && repetitions=3
	"$bench" --tree "$trees/$label" --label "$label" --repetitions "$repetitions" | tee "$trees/$label.out"
	results+=("$(grep '^result ' "$trees/$label.out")")
	if [ "$size" = 1000000 ]; then
		peak="$("$bench" --tree "$trees/$label" --peak)"
		echo "$peak"
	fi
done

echo
echo "Medians in ms (window through the test kit / floor), and their ratio"
printf '%-6s %10s %10s %7s %10s %10s %7s %10s %10s %7s\n' tree scan floor ratio search floor ratio sort floor ratio
for line in "${results[@]}"; do
	read -r _ label s sf sr q qf qr o of or _ <<<"$line"
	printf '%-6s %10s %10s %7s %10s %10s %7s %10s %10s %7s\n' "$label" "$s" "$sf" "$sr" "$q" "$qf" "$qr" "$o" "$of" "$or"
done
read -r _ _ _ _ scan _ _ search _ _ sort _ <<<"$(printf '%s\n' "${results[@]}" | grep '^result 100k ')"
echo "ratio scan $scan"
echo "ratio search $search"
echo "ratio sort $sort"
echo "peak-mb-1m $(echo "$peak" | awk '{print $2}')"
