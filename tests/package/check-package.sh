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
    ./usr/share/man/man1/ridezuri.1.gz ./usr/share/man/man1/ridezuri-ror.1.gz \
    ./usr/share/doc/ridezuri-ror/copyright ./usr/share/doc/ridezuri-ror/changelog.gz; do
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
# The changelog's top entry is this version, and the description fits a terminal's width.
version="$(dpkg-deb -f "$deb" Version)"
dpkg-deb -x "$deb" "$out/root"
logged="$(gzip -dc "$out/root/usr/share/doc/ridezuri-ror/changelog.gz" | dpkg-parsechangelog -l - -S Version)"
if [[ "$logged" != "$version" ]]; then
    echo "the changelog's top entry is $logged, the package $version"
    status=1
fi
if dpkg-deb -f "$deb" Description | awk 'length($0) > 80 { found = 1 } END { exit !found }'; then
    echo "a line of the description is longer than 80 characters"
    status=1
fi
echo "$(basename "$deb"): $(dpkg-deb -f "$deb" Installed-Size) KiB installed; depends on $depends"
exit $status
