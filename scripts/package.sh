#!/usr/bin/env bash
# Installs what is missing, builds the release programs for /usr and makes the Debian package
# build/package/ridezuri-ror_<version>_<arch>.deb (install it with: apt-get install ./FILE.deb).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/package" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQOR_TESTS=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr
cmake --build "$root/build/package" -j "$(nproc)"
cd "$root/build/package"
cpack -G DEB
ls "$root"/build/package/ridezuri-ror_*.deb
