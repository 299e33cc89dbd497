#!/usr/bin/env bash
# Installs what is missing, builds the programs and runs the command-line companion with the given
# arguments (its help when none are given).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/install-deps.sh"
# The build is quiet when it works and shows its whole output when it does not.
log="$(mktemp)"
if ! { cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQOR_TESTS=OFF &&
    cmake --build "$root/build/release" -j "$(nproc)" --target ridezuri; } >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    exit 1
fi
rm -f "$log"
if (($# == 0)); then
    set -- --help
fi
exec "$root/build/release/cli/ridezuri" "$@"
