#!/bin/sh
# Installs what is missing, checks that every source file is clang-formatted, builds Kartuma and
# runs every test headless: in the Release build of build/, and once more in a Debug build with
# warnings as errors and the address and undefined-behaviour sanitizers in build-asan/.
set -eu
cd "$(dirname "$0")/.."
sh scripts/pakete.sh

find src tests bench -type f \( -name '*.cpp' -o -name '*.h' \) \
    -exec clang-format --dry-run --Werror {} +

runtime=$(mktemp -d)
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime"

sh scripts/bauen.sh
(cd build && ctest --output-on-failure -j2)

# Undefined behaviour stops the test at once. Leaks are checked too: Qt and fontconfig leave
# none behind at exit.
pruefung="-Wall -Wextra -Werror -fsanitize=address,undefined -fno-sanitize-recover=all"
pruefung="$pruefung -fno-omit-frame-pointer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$pruefung" >/dev/null
cmake --build build-asan -j2
cd build-asan
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j2
