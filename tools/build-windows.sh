#!/usr/bin/env bash
# Configures the Windows programs alone, with the settings the full build
# gives build/windows/, from the sources in SOURCE into BUILD, and builds
# TARGET there (VYRwizard, release_zip, ...). The output goes to LOG; on
# failure its end is shown.
#
#   tools/build-windows.sh SOURCE BUILD TARGET LOG
set -eu
source=$1 build=$2 target=$3 log=$4
if ! { cmake -S "$source" -B "$build" -C "$source/cmake/windows-build.cmake" &&
       cmake --build "$build" --target "$target" -j "$(nproc)"; } >"$log" 2>&1; then
  tail -n 30 "$log"
  echo "The build failed; its whole output is in $log." >&2
  exit 1
fi
