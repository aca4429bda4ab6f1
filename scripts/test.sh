#!/usr/bin/env bash
# Sets everything up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and
# runs every test offscreen, with a sound server of their own for the warning sound's
# test. Fails when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-test -DCAUSARIA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build build-test -j"$(nproc)"
cd build-test
QT_QPA_PLATFORM=offscreen bash ../scripts/with-sound-server.sh ctest --output-on-failure -j"$(nproc)"
