#!/usr/bin/env bash
# Builds velquorin-host and runs it with the given options (see velquorin-host --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/Scripts/setup.sh" >&2
build="$root/Build/host"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target velquorin-host -j"$(nproc)" >/dev/null
exec "$build/velquorin-host" "$@"
