#!/bin/sh
# Installs the Debian packages the build and the tests need. Does nothing when they are present.
set -eu

# clang and libclang-rt-dev (the sanitizer and fuzzer runtimes of Debian's default clang) build the
# fuzz test; libgif-dev is only the benchmark's point of comparison. SDL2, SDL2_mixer, libepoxy,
# Mesa's EGL and llvmpipe, FreeType, HarfBuzz and DejaVu are the window, the renderer (offscreen
# too, with no display), text and sound; Xvfb gives the window test a display.
PACKAGES="cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
nlohmann-json3-dev libsimdjson-dev libboost1.81-dev libssl-dev libpng-dev libjpeg62-turbo-dev \
clang libclang-rt-dev libgif-dev \
libsdl2-dev libsdl2-mixer-dev libepoxy-dev libegl-dev libegl-mesa0 libgl1-mesa-dri \
libfreetype-dev libharfbuzz-dev fonts-dejavu-core xvfb xauth"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -z "$missing" ]; then
    echo "install-deps: every package is present"
    exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

echo "install-deps: installing$missing"
$SUDO apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
