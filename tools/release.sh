#!/usr/bin/env bash
# Makes the release for Windows users, VYR-<version>-win32.zip, from the
# commit checked out (HEAD), and checks that it is reproducible: the commit's
# files are copied out into two folders of different names and depths, and
# in each the Windows programs are built clean and packed (target
# release_zip). Changes not committed are left out, so that the zip, which
# carries the commit's time, holds what that commit holds. VYRrun.exe,
# VYRwizard.exe and the zip must come out of both byte for byte the same.
# Also checks what the zip holds and that the wizard's version resource names
# the zip's version. The zip is left in build-release/.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build-release
copies=(one/src two/more/src)
rm -rf "$out"
mkdir -p "$out"
commit=$(git -C "$root" rev-parse HEAD)
if [ -n "$(git -C "$root" status --porcelain --untracked-files=normal)" ]; then
  echo "release: the tree has changes not committed; they are left out of the release of $commit"
fi
# The copies hold no history to take the commit's time from.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct "$commit")}
export SOURCE_DATE_EPOCH

for copy in "${copies[@]}"; do
  src=$out/$copy
  build=${src%/src}/build
  log=$out/${copy%%/*}.log
  mkdir -p "$src"
  git -C "$root" archive "$commit" | tar -C "$src" -xf -
  echo "release: building $src ..."
  bash "$root/tools/build-windows.sh" "$src" "$build" release_zip "$log"
done

first=$out/one/build
second=$out/two/more/build
zip=$(cd "$first" && ls VYR-*-win32.zip)
version=${zip#VYR-}
version=${version%-win32.zip}
failures=0
for file in player/VYRrun.exe wizard/VYRwizard.exe "$zip"; do
  if cmp -s "$first/$file" "$second/$file"; then
    printf 'release: %-22s %7s B, the same in both builds\n' "${file##*/}" "$(stat -c %s "$first/$file")"
  else
    echo "release: ${file##*/} differs between the two builds; first differences (offset, bytes):"
    cmp -l "$first/$file" "$second/$file" | head -n 5
    failures=$((failures + 1))
  fi
done

expected="VYR-$version-win32/VYRwizard.exe
VYR-$version-win32/README.txt
VYR-$version-win32/LICENSE.txt"
held=$(cmake -E tar tf "$first/$zip")
if [ "$held" != "$expected" ]; then
  printf 'release: the zip holds\n%s\ninstead of\n%s\n' "$held" "$expected"
  failures=$((failures + 1))
fi
fileVersion=$(strings -el "$first/wizard/VYRwizard.exe" | grep -A1 -x FileVersion | tail -n 1)
if [ "$fileVersion" != "$version" ]; then
  echo "release: the wizard's version resource says '$fileVersion', the zip '$version'"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
cp "$first/$zip" "$out/"
echo "release: $out/$zip (commit $commit)"
