#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need (LibreOffice
# Calc reads the spreadsheet exports back in the tests).
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6 libgl-dev
  gstreamer1.0-plugins-good pulseaudio qt6-translations-l10n
  fonts-liberation fonts-dejavu-core
  xvfb xauth poppler-utils imagemagick
  libreoffice-calc-nogui
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
