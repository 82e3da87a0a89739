#!/usr/bin/env bash
# Installs what is missing, builds the Release game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$(nproc)"
exec "$build/src/tambhearts" "$@"
