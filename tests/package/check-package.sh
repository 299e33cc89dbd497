#!/usr/bin/env bash
# Makes the Debian package from a finished build and checks that it holds what a desktop installation
# needs and that its dependencies were found.
set -euo pipefail
build="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    exit 1
}
deb="$(ls "$out"/ridezuri-ror_*.deb)"
contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
status=0
for path in ./usr/bin/ridezuri-ror ./usr/bin/ridezuri \
    ./usr/share/ridezuri-ror/whatsnew.txt \
    ./usr/share/applications/net.ridezuri.ror.desktop \
    ./usr/share/metainfo/net.ridezuri.ror.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/net.ridezuri.ror.svg \
    ./usr/share/icons/hicolor/48x48/apps/net.ridezuri.ror.png \
    ./usr/share/icons/hicolor/256x256/apps/net.ridezuri.ror.png \
    ./usr/share/man/man1/ridezuri.1.gz ./usr/share/man/man1/ridezuri-ror.1.gz; do
    if ! grep -qxF "$path" <<<"$contents"; then
        echo "missing from the package: $path"
        status=1
    fi
done
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libqt6widgets6 libqt6svg6 libc6; do
    if ! grep -q "$lib" <<<"$depends"; then
        echo "the package does not depend on $lib: $depends"
        status=1
    fi
done
echo "$(basename "$deb"): $(dpkg-deb -f "$deb" Installed-Size) KiB installed; depends on $depends"
exit $status
