#!/usr/bin/env bash
# Draws the README's pictures again into docs/pictures/: builds the desktop program and its tests (in
# build/ci, as scripts/test.sh does) and runs the test that has the program draw each picture on a
# configuration of its own and checks it, then copies what it drew. Commit the pictures that changed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/ci -G Ninja -DQOR_WERROR=ON -DQOR_BENCH=ON >/dev/null
cmake --build build/ci -j "$(nproc)" --target ridezuri-ror gui_app
renders="build/ci/tests/widgets/renders/readme"
rm -rf "$renders"
QT_QPA_PLATFORM=offscreen ctest --test-dir build/ci -R '^gui_app\.ReadmePicturesTest$' --no-tests=error --output-on-failure
cp "$renders"/*.png docs/pictures/
git status --short docs/pictures
