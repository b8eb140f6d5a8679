#!/usr/bin/env bash
# Measures what a disc menu must be and prints each figure beside its target:
#
#   sizes        VYRrun.exe and the wizard that embeds it, in bytes
#   start-up     the player under Wine, from its start until its menu window
#                is mapped with the board drawn, against an empty window built
#                with the same flags: both in each round, in random order, and
#                the 95 % interval of the per-round ratios
#   key press    on a menu of 99 entries, in the real player under Wine (the
#                settings file read through the Win32 file layer and GBK
#                conversion, every hotkey compared), and in the host build
#
#   tools/benchmark.sh [ROUNDS]     (start-up rounds, at least 100; default 100)
#
# Exits 1 when a size is over its target; timings only print, since they
# drift with whatever else runs on the machine. Builds into build-bench/ and
# runs Wine in a prefix and on an X server of its own there, which it ends
# when it is done. The prefix stands in for a Chinese Windows: the menu's font
# faces map onto an installed font with Chinese characters.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
rounds=${1:-100}
if [ "$rounds" -lt 100 ]; then
  echo "usage: tools/benchmark.sh [ROUNDS]   (ROUNDS at least 100)" >&2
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

echo
echo "key press on 99 entries, host build (fake desktop), 2000 presses"
read -r pressMedian pressWorst < <("$build/tools/bench/key_press_bench")
row "median" "$pressMedian ms" "(for information)"
row "slowest" "$pressWorst ms" "(for information)"

# shellcheck source=wine/harness.sh
source "$root/tools/wine/harness.sh"
work="$build/bench-work"
rm -rf "$work"
mkdir -p "$work/menu" "$work/many" "$work/empty"
trap wine_harness_stop EXIT
echo
echo "starting Wine (the first run makes a prefix) ..."
wine_harness_start "$build/bench-wine"
export VYRDRIVE_EXE="$windows/tools/driver/vyrdrive.exe"
# The prefix's services and desktop up before anything is timed.
timeout 120 vyrdrive windows >/dev/null 2>&1 || true

cp "$player" "$work/menu/VYRrun.exe"
"$build/tools/bench/demo_menu" "$work/menu"
cp "$windows/tools/bench/bench_window.exe" "$work/empty/"
timer() { "$build/tools/bench/startup_timer" "$1" 800x600 "$work/empty/bench_window.exe" "bench window" \
            "$work/menu/VYRrun.exe" "VYR光盘自动播放菜单"; }

echo
echo "start-up under Wine, $rounds rounds of both programs in random order"
timer 3 >/dev/null  # warm-up, not counted
timer "$rounds" >"$work/start-up.txt"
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
  }' "$work/start-up.txt" >"$work/start-up-figures.txt"
read -r emptyMedian playerMedian mean meanLow meanHigh ratioMedian medianLow medianHigh <"$work/start-up-figures.txt"
row "empty window, median" "$emptyMedian ms" "(the yardstick)"
row "player, median" "$playerMedian ms" "(for information)"
row "player / empty window, mean of the per-round ratios" "$mean" "(for information)"
row "  its 95 % interval" "$meanLow to $meanHigh" "upper end at most 1.10"
row "player / empty window, median of the per-round ratios" "$ratioMedian" "(for information)"
row "  its 95 % interval" "$medianLow to $medianHigh" "(for information)"
echo "  (each round's milliseconds, empty window and player: $work/start-up.txt)"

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

if [ "$missed" = 1 ]; then
  echo
  echo "a size target is missed" >&2
  exit 1
fi
