#!/usr/bin/env bash
# Installs what is missing, builds Karvello and opens the sample library.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j2
exec build/src/cli/karvello-cli show examples/sample.kvl
