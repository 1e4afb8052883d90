#!/usr/bin/env bash
# Installs the Debian packages the project needs, and only those that are missing.
#   --windows  adds the mingw-w64 cross compiler, GoogleTest's sources and wine, for the
#              Windows build of the toolkit-free part
#   --fuzz     adds clang with libFuzzer, for the fuzzing harnesses
# Any other argument names a further package (the CUPS test asks for its scheduler this way).
set -euo pipefail

packages=(
    g++ cmake make pkg-config clang-format
    qt6-base-dev libgl-dev libcups2-dev
    libzip-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2 poppler-utils zbar-tools
    qt6-translations-l10n
    dpkg-dev file librsvg2-bin desktop-file-utils appstream man-db lintian
    shared-mime-info xdg-utils libfile-mimeinfo-perl
    xvfb xauth xdotool openbox x11-utils
    xkb-data
    time
    libzxing-dev qt6-multimedia-dev
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
)
for arg in "$@"; do
    case "$arg" in
    --windows) packages+=(g++-mingw-w64-x86-64-posix googletest wine64 wine) ;;
    --fuzz) packages+=(clang libclang-rt-dev) ;;
    *) packages+=("$arg") ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installiere fehlende Pakete: ${missing[*]}"
# Another installation running at the same time holds the package lock for a while: wait for it.
apt_get=("${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600)
"${apt_get[@]}" update -qq
DEBIAN_FRONTEND=noninteractive "${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
