#!/usr/bin/env bash
# Sets everything up, builds the program and its program folder, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCAUSARIA_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
exec build/program/causaria "$@"
