#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Idempotent: does nothing when all are present.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config ccache
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format
    python3
    # The exchange rates file is read with a real XML parser.
    libexpat1-dev
    # The desktop program: Qt 6 Widgets, SVG pictures, printing and network (qt6-base-dev), secrets.
    qt6-base-dev qt6-svg-dev qtkeychain-qt6-dev
    # The accessibility tests switch Qt's accessibility on through its private platform interface.
    qt6-base-private-dev
    # Its tests and pictures of its windows: a font for offscreen text, a virtual X display with
    # keyboard and clipboard tools, and PDF tools for printed output.
    fonts-dejavu-core xvfb xauth xdotool xclip poppler-utils
    # Installation and the Debian package: checks of the desktop entry and the metainfo, and the tools
    # that read a package's library dependencies.
    desktop-file-utils appstream dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
