#!/usr/bin/env bash
# Installs what is missing, builds the programs and starts the desktop program ridezuri-ror with the given
# arguments (--screenshot FILE [--module N] writes a picture of its window instead, also without a
# display). The command-line companion is built beside it: build/release/cli/ridezuri.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/install-deps.sh"
# The build is quiet when it works and shows its whole output when it does not.
log="$(mktemp)"
if ! { cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQOR_TESTS=OFF &&
    cmake --build "$root/build/release" -j "$(nproc)" --target ridezuri ridezuri-ror; } >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    exit 1
fi
rm -f "$log"
exec "$root/build/release/app/mainwindow/ridezuri-ror" "$@"
