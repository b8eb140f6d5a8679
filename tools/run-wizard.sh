#!/usr/bin/env bash
# Installs what it needs, builds the wizard (and the player it carries) for
# Windows, and starts it under Wine, saying in one line what each stage does.
# The build's output goes to build/run-wizard.log. The wizard runs in a Wine
# prefix of its own, build/wizard-wine, made on the first run while the build
# goes on; its default output folder is VYRrunCD beside it, in
# build/windows/wizard/.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
windows=$build/windows
wizard=$windows/wizard/VYRwizard.exe
log=$build/run-wizard.log
mkdir -p "$build"

bash "$root/tools/setup.sh" "$build/setup.log"

# shellcheck source=SCRIPTDIR/wine/harness.sh
source "$root/tools/wine/harness.sh"
export WINEPREFIX=$build/wizard-wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Code page 936 in the prefix, as on a Chinese Windows: a GBK document that a
# preview opens in Notepad reads as it should. Wine takes it from the locale,
# which is made once.
if ! locale -a 2>/dev/null | grep -qix 'zh_CN.utf8'; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
fi
export LANG=zh_CN.UTF-8
unset LC_ALL
prefixLog=$build/wizard-wine.log

# The prefix is made beside the build, which leaves a core mostly idle.
makePrefix() {
  local start=$SECONDS
  [ -f "$WINEPREFIX/system.reg" ] || wine wineboot -i
  wine_harness_fill_prefix "$build"
  touch "$WINEPREFIX/.vyr-ready"
  echo "$((SECONDS - start))" >"$build/wizard-wine.seconds"
}
prefixJob=""
if [ -n "${DISPLAY:-}" ] && [ ! -f "$WINEPREFIX/.vyr-ready" ]; then
  echo "Making a Wine prefix for the wizard in $WINEPREFIX (once; output: $prefixLog) ..."
  makePrefix >"$prefixLog" 2>&1 </dev/null &
  prefixJob=$!
  # However this script ends, the prefix is not left half made by a job of ours.
  trap '[ -z "$prefixJob" ] || wait "$prefixJob" 2>/dev/null || true' EXIT
fi

echo "Building the wizard and the player for Windows (output: $log) ..."
start=$SECONDS
# Only the Windows programs, in the full build's folder for them.
bash "$root/tools/build-windows.sh" "$root" "$windows" VYRwizard "$log"
echo "Built in $((SECONDS - start)) s: $wizard"

if [ -z "${DISPLAY:-}" ]; then
  echo "No display: the wizard is a Windows desktop program and needs an X display (DISPLAY is not set)." >&2
  echo "Copy $wizard to Windows, or run this again from a desktop session." >&2
  exit 1
fi

if [ -n "$prefixJob" ]; then
  if ! wait "$prefixJob"; then
    prefixJob=""
    tail -n 20 "$prefixLog"
    echo "Making the Wine prefix failed; its output is in $prefixLog." >&2
    exit 1
  fi
  prefixJob=""
  echo "Wine prefix made in $(cat "$build/wizard-wine.seconds") s."
fi

# A window manager announces itself on the root window. Without one, Wine
# draws the wizard's caption bar itself (unmanaged windows), so that the
# window shows its caption and close box and moves by its caption as on
# Windows; with one, the window manager frames it.
managed=Y
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || managed=N
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$managed" /f >/dev/null 2>&1

echo "The wizard is running; close its window to return."
cd "$(dirname "$wizard")"
exec wine "$wizard"
