#!/usr/bin/env bash
# Installs what building and testing need on Debian 12 (run as root, or with
# sudo available). Packages already present are not fetched again. Says in
# one line what it installs; apt's own output goes to LOG when one is given.
#
#   tools/setup.sh [LOG]
set -eu
# fonts-dejavu-core: the Latin families the wizard's font sample is shown in
# by the end-to-end suite. xorriso, p7zip-full, libarchive-tools: readers the
# disc image tests read the wizard's images back with. locales: the Chinese
# locale tools/run-wizard.sh gives its Wine prefix.
packages=(cmake g++ libgtest-dev googletest g++-mingw-w64-i686-posix wine wine32:i386 wine64 fonts-wine
          xvfb xdotool x11-utils imagemagick fonts-wqy-microhei fonts-dejavu-core genisoimage clang
          libclang-rt-14-dev libx11-dev xorriso p7zip-full libarchive-tools locales)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "Debian packages: all there."
  exit 0
fi
where=""
[ -z "${1:-}" ] || where=" (output: $1)"
echo "Installing the Debian packages ${missing[*]}$where ..."
# apt's output goes to the log, or where this script's own output goes: the
# same open file, not opened again (which would start a file over, and
# fails on a socket).
if [ -n "${1:-}" ]; then exec 3>"$1"; else exec 3>&1; fi
if ! {
  dpkg --print-foreign-architectures | grep -qx i386 || $sudo dpkg --add-architecture i386
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
} >&3 2>&1; then
  [ -z "${1:-}" ] || tail -n 20 "$1"
  echo "Installing the packages failed." >&2
  exit 1
fi
