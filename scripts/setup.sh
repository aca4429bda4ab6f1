#!/usr/bin/env bash
# Installs the Debian packages that building and running the program need; with --tests
# also those that only the tests and the benchmark need.
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6 libgl-dev
  gstreamer1.0-plugins-good qt6-translations-l10n
  fonts-liberation fonts-dejavu-core
  xvfb xauth
)
# PulseAudio gives the warning sound's test a null sink, pdftotext and pdftoppm read the
# printed PDFs back, LibreOffice Calc the spreadsheet exports; ImageMagick is for looking
# at what is built; SQLite is the benchmark's baseline.
test_packages=(
  pulseaudio poppler-utils imagemagick libreoffice-calc-nogui libsqlite3-dev
)
case "${1:-}" in
  --tests) packages+=("${test_packages[@]}") ;;
  "") ;;
  *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac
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
