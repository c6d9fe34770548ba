#!/usr/bin/env bash
# Installs the Debian packages Kelmora needs to build and test; only what is
# missing, so a second run changes nothing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    clang libclang-rt-14-dev
    qtbase5-dev qttools5-dev qttools5-dev-tools libqt5sql5-sqlite
    # Qt's own texts (file dialogs, standard buttons) in the user's language
    qttranslations5-l10n
    qtwebengine5-dev
    libquazip1-qt5-dev
    openssl sqlite3 zip unzip
    xvfb x11-utils
    libreoffice-writer-nogui
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
