#!/bin/sh
# Installs the Debian packages the build and the tests need. Does nothing when they are present.
set -eu

# clang and libclang-rt-dev (the sanitizer and fuzzer runtimes of Debian's default clang) build the
# fuzz tests; libgif-dev is only the benchmark's point of comparison. SDL2, SDL2_mixer, libepoxy,
# Mesa's EGL and llvmpipe, FreeType, HarfBuzz and DejaVu are the window, the renderer (offscreen
# too, with no display), text and sound; Xvfb gives the window test a display. locales gives the
# tests a locale with a decimal comma (de_DE.UTF-8, generated below). libsecret-1-dev is the
# protected store's way to the desktop's secret service; dbus-daemon (dbus-run-session) and
# gnome-keyring give its test a session keyring of its own.
PACKAGES="cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
nlohmann-json3-dev libsimdjson-dev libboost1.81-dev libssl-dev libpng-dev libjpeg62-turbo-dev \
clang libclang-rt-dev libgif-dev \
libsdl2-dev libsdl2-mixer-dev libepoxy-dev libegl-dev libegl-mesa0 libgl1-mesa-dri \
libfreetype-dev libharfbuzz-dev fonts-dejavu-core xvfb xauth locales \
libsecret-1-dev dbus-daemon gnome-keyring"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

if [ -z "$missing" ]; then
    echo "install-deps: every package is present"
else
    echo "install-deps: installing$missing"
    $SUDO apt-get update
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi

if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\{0,1\}8'; then
    echo "install-deps: generating the de_DE.UTF-8 locale"
    $SUDO sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen > /dev/null
    $SUDO locale-gen
fi
