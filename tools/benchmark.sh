#!/usr/bin/env bash
# Measures what a disc menu must be and prints each figure beside its target:
#
#   sizes        VYRrun.exe and the wizard that embeds it, in bytes; what
#                each of the player's features costs it (the player built at
#                the commit that brought the feature and at the one before,
#                each build kept by its commit), and its resources one by one
#   start-up     the player under Wine, from its start until its menu window
#                is mapped with the board drawn, against an empty window built
#                with the same flags and the same manifest: both in each
#                round, in random order, and the 95 % interval of the
#                per-round ratios; at 96 DPI and at 144 DPI (a prefix of its
#                own with LogPixels 144, on a screen the scaled menu fits)
#   key press    on a menu of 99 entries, in the real player under Wine (the
#                settings file read through the Win32 file layer and GBK
#                conversion, every hotkey compared), and in the host build
#   disc image   the wizard's image of a 300 MiB folder under Wine against
#                CopyFile of the same files, both in each round, in turn
#                first: the 95 % interval of the per-round ratios of their
#                throughputs (the files' bytes over the time taken)
#
#   tools/benchmark.sh [ROUNDS]     (start-up rounds, at least 100; default 100)
#   tools/benchmark.sh --image [IMAGE_ROUNDS]   (the disc image alone; default 12)
#
# Exits 1 when a size is over its target; timings only print, since they
# drift with whatever else runs on the machine. Builds into build-bench/ and
# runs Wine in a prefix and on an X server of its own there, which it ends
# when it is done. The prefix stands in for a Chinese Windows: the menu's font
# faces map onto an installed font with Chinese characters.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
imageOnly=0
if [ "${1:-}" = --image ]; then
  imageOnly=1
  shift
fi
imageRounds=12
[ "$imageOnly" = 0 ] || imageRounds=${1:-12}
rounds=100
[ "$imageOnly" = 1 ] || rounds=${1:-100}
if [ "$rounds" -lt 100 ] || [ "$imageRounds" -lt 5 ]; then
  echo "usage: tools/benchmark.sh [ROUNDS]   (ROUNDS at least 100)" >&2
  echo "       tools/benchmark.sh --image [IMAGE_ROUNDS]   (IMAGE_ROUNDS at least 5)" >&2
  exit 2
fi

echo "building in $build ..."
mkdir -p "$build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j 2 >"$build/build.log" 2>&1 || { tail -20 "$build/build.log"; exit 1; }
windows="$build/windows"
player="$windows/player/VYRrun.exe"
wizard="$windows/wizard/VYRwizard.exe"
if [ ! -x "$build/tools/bench/startup_timer" ]; then
  echo "the start-up timer was not built: it needs the X11 headers (apt-get install libx11-dev)" >&2
  exit 1
fi

row() { printf '  %-58s %14s   target: %s\n' "$1" "$2" "$3"; }

# The disc image against CopyFile under Wine (the prefix already started).
imageBenchmark() {
  local data=$work/image-data
  echo
  echo "disc image of a 300 MiB folder under Wine against CopyFile, $imageRounds rounds, each first in turn"
  if [ ! -f "$data/.complete" ]; then
    rm -rf "$data"
    mkdir -p "$data/视频" "$data/docs/深"
    for n in $(seq 1 28); do head -c $((10 * 1024 * 1024 + n * 777)) /dev/urandom >"$data/视频/片段 $n.mpg"; done
    for n in $(seq 1 200); do head -c $((n * 997)) /dev/urandom >"$data/docs/深/page $n.htm"; done
    head -c $((8 * 1024 * 1024)) /dev/urandom >"$data/setup.exe"
    touch "$data/.complete"
  fi
  rm -rf "$work/image-copies" "$work/bench.iso"
  mkdir -p "$work/image-copies"
  wine "$windows/tools/bench/image_timer.exe" 1 "Z:$data" "Z:$work/bench.iso" "Z:$work/image-copies" >/dev/null 2>&1  # warm-up
  wine "$windows/tools/bench/image_timer.exe" "$imageRounds" "Z:$data" "Z:$work/bench.iso" "Z:$work/image-copies" \
    2>&1 | tr -d '\r' >"$work/image.txt"
  # Per-round ratio of the throughputs on the same bytes: copy time over image time.
  awk '
    NF == 4 { n++; bytes = $3; image[n] = $2; copy[n] = $4; ratio[n] = $4 / $2; sum += ratio[n] }
    END {
      mean = sum / n
      for (i = 1; i <= n; i++) squares += (ratio[i] - mean) ^ 2
      sd = sqrt(squares / (n - 1)); z = 1.959964; df = n - 1
      t = z + (z ^ 3 + z) / (4 * df) + (5 * z ^ 5 + 16 * z ^ 3 + 3 * z) / (96 * df ^ 2)
      half = t * sd / sqrt(n)
      for (i = 1; i <= n; i++) { imageSum += image[i]; copySum += copy[i] }
      printf "%.0f %.1f %.1f %.3f %.3f %.3f\n", bytes / 1048576, bytes / 1048576 / (imageSum / n / 1000),
             bytes / 1048576 / (copySum / n / 1000), mean, mean - half, mean + half
    }' "$work/image.txt" >"$work/image-figures.txt"
  read -r mebibytes imageRate copyRate mean low high <"$work/image-figures.txt"
  row "files imaged and copied" "$mebibytes MiB" "at least 300 MB"
  row "disc image, mean throughput" "$imageRate MiB/s" "(for information)"
  row "CopyFile, mean throughput" "$copyRate MiB/s" "(the yardstick)"
  row "image / CopyFile, mean of the per-round ratios" "$mean" "(for information)"
  row "  its 95 % interval" "$low to $high" "lower end at least 0.80"
  echo "  (each round's bytes and milliseconds, image then copy: $work/image.txt)"
}

if [ "$imageOnly" = 1 ]; then
  # shellcheck source=wine/harness.sh
  source "$root/tools/wine/harness.sh"
  work="$build/bench-work"
  mkdir -p "$work"
  trap wine_harness_stop EXIT
  wine_harness_start "$build/bench-wine"
  imageBenchmark
  exit 0
fi

echo
echo "sizes"
missed=0
size() {
  local name=$1 file=$2 most=$3 stretch=$4 bytes
  bytes=$(stat -c %s "$file")
  row "$name" "$bytes B" "at most $most B, stretch $stretch B"
  if [ "$bytes" -gt "$most" ]; then
    echo "  $name is $((bytes - most)) B over its target" >&2
    missed=1
  fi
}
size "VYRrun.exe" "$player" 40960 24576
size "VYRwizard.exe (holds the player and the icon)" "$wizard" 163840 131072

# feature_size COMMIT: the player's size built at COMMIT, kept in
# $build/feature-sizes once known.
feature_size() {
  local commit=$1 tree="$build/feature-tree" out="$build/feature-build"
  local kept="$build/feature-sizes/$commit"
  if [ ! -s "$kept" ]; then
    mkdir -p "$build/feature-sizes"
    git -C "$root" worktree remove --force "$tree" >/dev/null 2>&1 || rm -rf "$tree"
    git -C "$root" worktree add --detach "$tree" "$commit" >/dev/null 2>&1 || return 1
    rm -rf "$out"
    if cmake -C "$tree/cmake/windows-build.cmake" -S "$tree" -B "$out" -DCMAKE_BUILD_TYPE=Release >/dev/null 2>&1 &&
       cmake --build "$out" --target VYRrun -j 2 >/dev/null 2>&1; then
      stat -c %s "$out/player/VYRrun.exe" >"$kept"
    fi
    git -C "$root" worktree remove --force "$tree" >/dev/null 2>&1 || true
    rm -rf "$out"
  fi
  cat "$kept" 2>/dev/null
}

echo
echo "what each feature costs VYRrun.exe (built before and after the commit that brought it; the first run builds them)"
while IFS='|' read -r phrase name; do
  commit=$(git -C "$root" log -1 --format=%H --fixed-strings --grep="$phrase" HEAD)
  if [ -z "$commit" ]; then
    printf '  %-58s %14s   %s\n' "$name" "not here" "(no commit says \"$phrase\")"
    continue
  fi
  before=$(feature_size "$commit^") && after=$(feature_size "$commit") && [ -n "$before" ] && [ -n "$after" ] ||
    { printf '  %-58s %14s   %s\n' "$name" "no build" "(see $build/feature-build)"; continue; }
  printf '  %-58s %14s   %s\n' "$name" "$((after - before)) B" "(${commit:0:8}: $before B to $after B)"
done <<'FEATURES'
Player carries a version resource like the wizard's|version resource, terminal-server mark
Both programs sharp at every display scale|per-monitor DPI scaling
Player's keyboard focus mark|keyboard focus mark
Window icon's images as PNG|window icon as PNG images
Player read by screen readers|Active Accessibility for screen readers
FEATURES

echo
echo "VYRrun.exe's resources, as its resource directory gives their sizes"
i686-w64-mingw32-objdump -p "$player" | awk '
  function hex(text,   i, n) {
    n = 0; text = tolower(text); sub(/^0x/, "", text)
    for (i = 1; i <= length(text); i++) n = n * 16 + index("0123456789abcdef", substr(text, i, 1)) - 1
    return n
  }
  /^The .rsrc Resource Directory/ { inside = 1 }
  inside && /^[0-9a-f]+   Entry: ID:/ { split($0, f, "ID: "); type = hex(substr(f[2], 1, 8)) }
  inside && /Leaf: Addr:/ { split($0, f, "Size: "); bytes[type] += hex(substr(f[2], 1, 8)) }
  END {
    names[3] = "icon images"; names[14] = "icon directory"; names[10] = "board pointer (its pixels)"
    names[16] = "version"; names[24] = "manifest"
    for (t in bytes) printf "  %-58s %14s\n", (t in names ? names[t] : "type " t), bytes[t] " B"
  }' | sort
echo
echo "key press on 99 entries, host build (fake desktop), 2000 presses"
read -r pressMedian pressWorst < <("$build/tools/bench/key_press_bench")
row "median" "$pressMedian ms" "(for information)"
row "slowest" "$pressWorst ms" "(for information)"

# shellcheck source=wine/harness.sh
source "$root/tools/wine/harness.sh"
work="$build/bench-work"
rm -rf "$work/menu" "$work/many" "$work/empty"
mkdir -p "$work/menu" "$work/many" "$work/empty"
trap wine_harness_stop EXIT
export VYRDRIVE_EXE="$windows/tools/driver/vyrdrive.exe"
cp "$player" "$work/menu/VYRrun.exe"
"$build/tools/bench/demo_menu" "$work/menu"
cp "$windows/tools/bench/bench_window.exe" "$work/empty/"

# start_up DPI: the start-up figures at that scale, in a prefix of its own.
start_up() {
  local dpi=$1 prefix="$build/bench-wine" size=800x600
  [ "$dpi" = 96 ] || { prefix="$build/bench-wine-$dpi"; size="$((800 * dpi / 96))x$((600 * dpi / 96))"; }
  echo
  echo "starting Wine at $dpi DPI (the first run makes a prefix) ..."
  WINE_HARNESS_SCREEN=2048x1536x24 wine_harness_start "$prefix"
  if [ "$dpi" != 96 ] && ! grep -qs '"LogPixels"=dword:' "$WINEPREFIX/user.reg"; then
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  fi
  # The prefix's services and desktop up before anything is timed.
  timeout 120 vyrdrive windows >/dev/null 2>&1 || true
  timer() { "$build/tools/bench/startup_timer" "$1" "$size" "$work/empty/bench_window.exe" "bench window" \
              "$work/menu/VYRrun.exe" "VYR光盘自动播放菜单"; }
  echo "start-up under Wine at $dpi DPI, $rounds rounds of both programs in random order"
  timer 3 >/dev/null  # warm-up, not counted
  timer "$rounds" >"$work/start-up-$dpi.txt"
  start_up_figures "$work/start-up-$dpi.txt"
  wine_harness_stop
}

start_up_figures() {
# Per-round ratios player / empty window; their mean with a t interval, and
# their median with the distribution-free interval of order statistics.
awk '
  { empty[NR] = $1; player[NR] = $2; ratio[NR] = $2 / $1; sum += ratio[NR] }
  function sort(a, n,   i, j, t) { for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t } }
  END {
    n = NR; mean = sum / n
    for (i = 1; i <= n; i++) squares += (ratio[i] - mean) ^ 2
    sd = sqrt(squares / (n - 1))
    z = 1.959964; df = n - 1
    t = z + (z ^ 3 + z) / (4 * df) + (5 * z ^ 5 + 16 * z ^ 3 + 3 * z) / (96 * df ^ 2)
    half = t * sd / sqrt(n)
    sort(empty, n); sort(player, n); sort(ratio, n)
    low = int(n / 2 - z * sqrt(n) / 2); high = int(n / 2 + z * sqrt(n) / 2 + 1)
    if (low < 1) low = 1; if (high > n) high = n
    printf "%.1f %.1f %.3f %.3f %.3f %.3f %.3f %.3f\n", empty[int((n + 1) / 2)], player[int((n + 1) / 2)],
           mean, mean - half, mean + half, ratio[int((n + 1) / 2)], ratio[low], ratio[high]
  }' "$1" >"$work/start-up-figures.txt"
read -r emptyMedian playerMedian mean meanLow meanHigh ratioMedian medianLow medianHigh <"$work/start-up-figures.txt"
row "empty window, median" "$emptyMedian ms" "(the yardstick)"
row "player, median" "$playerMedian ms" "(for information)"
row "player / empty window, mean of the per-round ratios" "$mean" "(for information)"
row "  its 95 % interval" "$meanLow to $meanHigh" "upper end at most 1.10"
row "player / empty window, median of the per-round ratios" "$ratioMedian" "(for information)"
row "  its 95 % interval" "$medianLow to $medianHigh" "(for information)"
echo "  (each round's milliseconds, empty window and player: $1)"
}

start_up 96
start_up 144

echo
echo "starting Wine at 96 DPI again ..."
wine_harness_start "$build/bench-wine"
timeout 120 vyrdrive windows >/dev/null 2>&1 || true

echo
echo "key press on 99 entries, the real player under Wine, 200 presses each"
cp "$player" "$work/many/VYRrun.exe"
cp "$windows/tools/bench/no_op.exe" "$work/many/"
"$build/tools/bench/demo_menu" "$work/many" 99
job=$(wine_run_bg "$work/many/VYRrun.exe")
vyrdrive wait-window "VYR光盘自动播放菜单" 20000 >/dev/null
# Q is no entry's hotkey: the handler reads the file and compares all 99.
# Z is the last entry's: it also looks the file up and opens it.
wine "$windows/tools/bench/key_press_timer.exe" 200 Q Z 2>&1 | tr -d '\r' >"$work/key-press.txt"
vyrdrive key "VYR光盘自动播放菜单" ESCAPE >/dev/null 2>&1 || true
wine_wait_bg "$job" 20 >/dev/null || true
while read -r name median slowest; do
  case $name in
    round-trip) row "a message there and back between the processes, median" "$median ms" "(taken off the figures below)" ;;
    Q) row "a key no entry has: file read, 99 hotkeys compared, median" "$median ms" "under 1 ms"
       row "  slowest" "$slowest ms" "(for information)" ;;
    Z) row "the last entry's key, its file opened by the shell, median" "$median ms" "(the shell's open counted here)"
       row "  slowest" "$slowest ms" "(for information)" ;;
    *) echo "  $name $median $slowest" ;;
  esac
done <"$work/key-press.txt"

imageBenchmark

if [ "$missed" = 1 ]; then
  echo
  echo "a size target is missed" >&2
  exit 1
fi
