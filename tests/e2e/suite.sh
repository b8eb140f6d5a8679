#!/usr/bin/env bash
# End-to-end suite: the real VYRwizard.exe and VYRrun.exe of a build, run
# under Wine on a display of their own and operated through their windows.
#
#   tests/e2e/suite.sh BUILD_DIR [NAME...]
#
# NAME picks the cases whose function name contains it. Work folders and logs
# go to BUILD_DIR/e2e-work, screenshots to BUILD_DIR/e2e-screenshots (or
# $E2E_SHOTS), the Wine prefix to BUILD_DIR/e2e-wine (made once, reused).
# Prints PASS or FAIL per case and "N passed, M failed" last; exit status 0
# only when every case passed.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_ROOT=$(cd "$here/../.." && pwd)
# shellcheck source=../../tools/wine/harness.sh
source "$E2E_ROOT/tools/wine/harness.sh"
# shellcheck source=lib.sh
source "$here/lib.sh"
# shellcheck source=wizard_cases.sh
source "$here/wizard_cases.sh"
# shellcheck source=player_cases.sh
source "$here/player_cases.sh"
# shellcheck source=disc_cases.sh
source "$here/disc_cases.sh"
# shellcheck source=scale_cases.sh
source "$here/scale_cases.sh"

E2E_BUILD=$(cd "${1:?usage: suite.sh BUILD_DIR [NAME...]}" && pwd)
shift
E2E_WORK=$E2E_BUILD/e2e-work
E2E_SHOTS=${E2E_SHOTS:-$E2E_BUILD/e2e-screenshots}
WIZARD_EXE=$E2E_BUILD/windows/wizard/VYRwizard.exe
PLAYER_EXE=$E2E_BUILD/windows/player/VYRrun.exe
export VYRDRIVE_EXE=$E2E_BUILD/windows/tools/driver/vyrdrive.exe
MARKER_EXE=$E2E_BUILD/e2e-wine/marker.exe
FONT_FAMILIES_EXE=$E2E_BUILD/e2e-wine/font_families.exe
HOLD_OPEN_EXE=$E2E_BUILD/e2e-wine/hold_open.exe
SCREEN_READER_EXE=$E2E_BUILD/e2e-wine/screen_reader.exe
INPUT_CONTEXT_PROBE_EXE=$E2E_BUILD/e2e-wine/input_context_probe.exe
DISC_DIR=$E2E_WORK/disc

# Function and title of every case, in the order they run. The menu case uses
# the package that the typed-answers case leaves.
cases=(
    "case_wizard_defaults|wizard: every box left empty, through to Finished and 完成"
    "case_wizard_typed|wizard: typed answers, Back at several steps, 预览"
    "case_wizard_cancel_at_icon|wizard: 取消 at IconChoice removes the package"
    "case_wizard_cancel_at_item|wizard: 取消 at ItemEntry, after Back from Finished, removes the package"
    "case_wizard_folder_names_nothing|wizard: a folder answer naming nothing, with its final \\ or a drive letter alone, takes VYRrunCD"
    "case_wizard_settings_held_open|wizard: a settings file held open without sharing is named on the Finished screen"
    "case_wizard_cancel_keeps_earlier|wizard: 取消 in a finished menu's folder leaves its four files byte for byte"
    "case_wizard_path_letter_case|wizard: an entry typed in lower case is stored relative to the folder"
    "case_wizard_keyboard|wizard: Enter presses Next, each step's box has the focus, Tab into the hotkey box records nothing"
    "case_wizard_edit_menu|wizard: a finished menu edited, entry 2's title changed, changes that one line"
    "case_menu_entries|menu: entries open by click and hotkey, a missing target is reported, Esc closes"
    "case_settings_missing|menu: no settings file"
    "case_settings_12_lines|menu: a settings file of 12 lines"
    "case_settings_blank_line|menu: a blank line after the last item"
    "case_settings_header_changed|menu: bad hotkeys before a changed header line"
    "case_settings_100_items|menu: 100 items"
    "case_settings_hotkey_warnings|menu: bad hotkeys are warned of, then the menu opens"
    "case_own_name_upper|menu: a file named VYRRUN.EXE, started as VYRRUN.EXE and as VYRrun.exe"
    "case_own_name_lower|menu: VYRrun.exe started as vyrrun.exe"
    "case_settings_minus_key_byte|menu: the minus key's byte as a hotkey, on the last item and on item 1 of 2, opens that item"
    "case_input_contexts|both programs, seen from inside by a hook: no input method for the menu window and the hotkey box"
    "case_disc_wizard_icon|disc: the wizard run from a CD takes an icon from it, 取消 removes the copy"
    "case_disc_menu|disc: a package at the root of a CD, started as autoplay does, opens every entry"
    "case_disc_iso_names|disc: the package on an ISO 9660 disc without long names gives the own-name message"
    "case_disc_image|disc: the wizard's image of a folder, extracted onto the disc, opens every entry as autoplay starts it"
    "case_disc_image_check|disc: the check before the image names an entry outside the folder"
    "case_screen_reader|menu: read from another process through Active Accessibility; an item's default action, Tab moving the focus"
    "case_scale_menu_and_wizard|both programs at 120, 144 and 192 DPI: geometry and texts scaled, texts whole"
)

selected() {
    local fn=$1 name
    (( $# > 1 )) || return 0
    for name in "${@:2}"; do [[ $fn == *"$name"* ]] && return 0; done
    return 1
}

for exe in "$WIZARD_EXE" "$PLAYER_EXE" "$VYRDRIVE_EXE"; do
    [[ -f $exe ]] || { echo "e2e: $exe is missing; build $E2E_BUILD first" >&2; exit 2; }
done

mkdir -p "$E2E_BUILD/e2e-wine" "$E2E_SHOTS"
rm -rf "$E2E_WORK"
mkdir -p "$E2E_WORK" "$DISC_DIR"
# helper OUT SOURCE FLAGS...: a helper program of the suite, built when older than its source.
helper() {
    [[ -f $1 && ! $here/$2 -nt $1 ]] || i686-w64-mingw32-g++-posix -static -Os -s -o "$1" "$here/$2" "${@:3}"
}
helper "$MARKER_EXE" marker.cpp -municode -mwindows
helper "$FONT_FAMILIES_EXE" font_families.cpp -municode -lgdi32
helper "$HOLD_OPEN_EXE" hold_open.cpp -municode -mwindows
helper "$INPUT_CONTEXT_PROBE_EXE" input_context_probe.cpp
helper "$SCREEN_READER_EXE" screen_reader.cpp -municode -loleacc -loleaut32 -lole32 -luuid
# the probe loads the hook from beside itself; --kill-at exports its procedure as plain "probe"
helper "$E2E_BUILD/e2e-wine/input_context_hook.dll" input_context_hook.cpp -shared -Wl,--kill-at -limm32

trap wine_harness_stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
started=$(_wh_now_ms)
wine_harness_start "$E2E_BUILD/e2e-wine"
if ! disc_drive_mapped; then
    map_disc_drive
    wine_harness_stop
    wine_harness_start "$E2E_BUILD/e2e-wine"
fi
# Bring up the prefix's services and desktop before the first case, so that
# no case starts its program while they are still starting.
if ! timeout 120 wine "$VYRDRIVE_EXE" windows >/dev/null 2>&1; then
    echo "e2e: the Wine desktop did not answer within 120 s" >&2
    exit 1
fi

passed=0
failed=0
for entry in "${cases[@]}"; do
    fn=${entry%%|*}
    title=${entry#*|}
    selected "$fn" "$@" || continue
    dir=$E2E_WORK/${fn#case_}
    log=$E2E_WORK/${fn#case_}.log
    mkdir -p "$dir"
    t0=$(_wh_now_ms)
    set +e
    (
        set -eEuo pipefail
        case_level=$BASH_SUBSHELL
        trap '(( BASH_SUBSHELL == case_level )) &&
            printf "  FAIL  stopped at %s line %s: %s\n" "${BASH_SOURCE[0]##*/}" "$LINENO" "$BASH_COMMAND"' ERR
        "$fn" "$dir"
        [[ $case_failures == 0 ]] || exit 1
    ) >"$log" 2>&1
    rc=$?
    set -e
    stop_programs_below "$dir" >>"$log" 2>&1
    seconds=$(awk -v ms=$(( $(_wh_now_ms) - t0 )) 'BEGIN { printf "%.1f", ms / 1000 }')
    if (( rc == 0 )); then
        passed=$((passed + 1))
        printf 'PASS  %s (%s s)\n' "$title" "$seconds"
    else
        failed=$((failed + 1))
        printf 'FAIL  %s (%s s)\n' "$title" "$seconds"
        grep -v '^  ok  \|^  shot  ' "$log" || true
    fi
done

printf 'e2e: %s s in all; logs in %s, screenshots in %s\n' \
    "$(awk -v ms=$(( $(_wh_now_ms) - started )) 'BEGIN { printf "%.1f", ms / 1000 }')" "$E2E_WORK" "$E2E_SHOTS"
echo "$passed passed, $failed failed"
(( failed == 0 ))
