#!/usr/bin/env bash
# Installs what is missing, builds the programs and runs the command-line companion with the given
# arguments (its help when none are given).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQOR_TESTS=OFF >/dev/null
cmake --build "$root/build/release" -j "$(nproc)" --target ridezuri >/dev/null
if (($# == 0)); then
    set -- --help
fi
exec "$root/build/release/cli/ridezuri" "$@"
