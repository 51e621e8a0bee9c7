#!/usr/bin/env bash
# Installs every Debian package Lomvu needs to build, test and run.
# Idempotent and non-interactive; runs apt-get update once per call.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang-format git clang lld
  # Qt 6
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-tools-dev qt6-l10n-tools qt6-charts-dev qt6-multimedia-dev qt6-svg-dev
  qt6-image-formats-plugins qt6-translations-l10n libqt6sql6-sqlite libqt6svg6 libqt6opengl6-dev
  # the store reads the system's error behind a database failure from SQLite itself
  libsqlite3-dev
  qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtquick
  qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-shapes
  qml6-module-qtqml-models qml6-module-qtcharts qml6-module-qtmultimedia
  # the PDF renderer drives the browser engine from C++, through no QML module
  qt6-webengine-dev
  # the accessibility test turns the screen-reader interface on in process
  qt6-base-private-dev
  # a reader's press goes through Qt Quick's accessible item and the controls' click
  qt6-declarative-private-dev
  # reading rendered PDFs back in tests, checking the desktop entry
  poppler-utils desktop-file-utils
  # async, secrets
  qcoro-qt6-dev qtkeychain-qt6-dev libsecret-1-0
  # the backend schema's tests run on a private PostgreSQL cluster
  postgresql
  # media, vision, photos
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev ffmpeg
  libopencv-core-dev libopencv-imgproc-dev libheif-dev libexiv2-dev exiv2
  libopencv-objdetect-dev opencv-data libraw-dev
  # PNG of 16 bits a channel decoded to 8
  libpng-dev
  # HEIC fixtures for the photo tests and benchmark
  libheif-examples
  # portraits and landscapes for the face and horizon tests
  python3-skimage
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  # icons, headless display
  breeze-icon-theme xvfb xauth fonts-dejavu-core
  # a private session bus for the display-awake tests
  dbus-daemon
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
