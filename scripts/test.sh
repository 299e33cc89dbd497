#!/usr/bin/env bash
# Installs what is missing, builds everything (warnings as errors, the desktop program's Qt libraries and
# benchmarks included) and runs every test, the Qt tests offscreen, and the Qt tests once more under a
# locale with a decimal comma; then runs the core's tests again in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer, which leaves out the Qt code.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)

# The sources keep the repository's format; the check names any file that drifted (fix: clang-format -i).
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

cmake -S . -B build/ci -G Ninja -DQOR_WERROR=ON -DQOR_BENCH=ON
cmake --build build/ci -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build/ci -j "$jobs" --output-on-failure

# The Qt tests fix their own locale, whatever the machine's: proven by running them again (the pictures
# for a person to look at apart) under a locale that writes 1.234,5. A machine without it gets one
# compiled into a temporary folder, with the neutral UTF-8 locale the tests fix beside it, since LOCPATH
# hides the machine's own locales.
comma_locale=de_DE.UTF-8
locales="$(mktemp -d)"
trap 'rm -rf "$locales"' EXIT
locale_path=()
if ! locale -a | grep -qix 'de_DE\.utf-\?8'; then
    localedef -i de_DE -f UTF-8 "$locales/$comma_locale"
    localedef -i C -f UTF-8 "$locales/C.UTF-8"
    locale_path=(LOCPATH="$locales")
fi
env "${locale_path[@]}" LC_ALL="$comma_locale" QT_QPA_PLATFORM=offscreen \
    ctest --test-dir build/ci -j "$jobs" -L gui -LE render --output-on-failure

cmake -S . -B build/asan -G Ninja -DQOR_WERROR=ON -DQOR_SANITIZE=ON -DQOR_GUI=OFF -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g"
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/asan -j "$jobs" -L core --output-on-failure
