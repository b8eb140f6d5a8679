#!/usr/bin/env bash
# Sets up, builds both builds and runs every test; also makes the release zip
# from two clean builds and checks that they are identical.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh"
bash "$root/tools/build.sh"
cd "$root/build"
ctest --output-on-failure -j "$(nproc)"
bash "$root/tools/release.sh"
bash "$root/tools/sanitize.sh"
bash "$root/tools/fuzz.sh" --short
bash "$root/tools/e2e.sh"
