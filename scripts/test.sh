#!/usr/bin/env bash
# Sets everything up, tests' packages included, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test offscreen, with a sound server of their
# own for the warning sound's test. Fails when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/runtime-folder.sh
bash scripts/setup.sh --tests
runtime_folder_unless_set
cmake -S . -B build-test -DCAUSARIA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build build-test -j"$(nproc)"
cd build-test
QT_QPA_PLATFORM=offscreen bash ../scripts/with-sound-server.sh ctest --output-on-failure -j"$(nproc)"
