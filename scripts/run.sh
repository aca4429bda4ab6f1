#!/usr/bin/env bash
# Sets up what building and running need, builds the program and its program folder,
# and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/runtime-folder.sh
bash scripts/setup.sh
runtime_folder_unless_set
cmake -S . -B build -DCAUSARIA_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
build/program/causaria "$@"
