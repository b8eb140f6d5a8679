# shellcheck shell=bash
# Both programs at the display scales of today's laptops. Each scale runs in a
# prefix of its own whose LogPixels is set as the prefix is made (before any
# program starts), on a screen large enough for the menu at 200 %. The same
# menu and the wizard's first screen in the suite's own prefix, at 96 DPI,
# give the sizes the scaled ones are compared with: geometry within a pixel
# of the scaled value, texts at the scaled size within a tenth (fonts are
# hinted per size), and whole (no glyph cut at a label's edge).

# scaled LOGICAL DPI: LOGICAL pixels at DPI, to the nearest pixel as Windows' MulDiv rounds.
scaled() { echo $(( ($1 * $2 * 2 + 96) / 192 )); }

# near WHAT EXPECTED ACTUAL TOLERANCE
near() {
    local diff=$(( $3 - $2 ))
    if (( diff <= $4 && -diff <= $4 )); then
        printf '  ok    %s: %s (expected %s)\n' "$1" "$3" "$2"
    else
        printf '  FAIL  %s\n      expected: %s (within %s)\n      actual:   %s\n' "$1" "$2" "$4" "$3"
        case_failures=$((case_failures + 1))
    fi
}

# ink FILE WxH+X+Y COLOUR FUZZ: where the pixels of about COLOUR lie in that
# part of the screenshot: "X Y W H" relative to the part, "none" if none.
ink() {
    local box
    box=$(convert "$1" -crop "$2" +repage -fuzz "$4" -fill '#FF00FF' -opaque "$3" -fuzz 0 -fill black \
        +opaque '#FF00FF' -bordercolor black -border 1 -format '%@' info: 2>/dev/null)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && (( BASH_REMATCH[1] > 0 && BASH_REMATCH[2] > 0 )) ||
        { echo none; return; }
    echo "$((BASH_REMATCH[3] - 1)) $((BASH_REMATCH[4] - 1)) ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
}

scale_menu_file() {
    put_header
    put_basic 800 600 "缩放测试菜单" "VYR软件工作室倾情奉献" 宋体 18 2
    put_item 1 "安装软件" "" F1
    put_item 2 "浏览光盘" "" F2
}

# measure_menu DIR OUT SHOT: runs the player of DIR on the current display and
# writes to OUT one line per thing measured: "board X Y W H" on the screen;
# per label its place relative to the board ("title X Y W H") and the ink of
# its text in it ("title-text X Y W H LABELW LABELH"); the ink of the first
# entry's text inside its box. The menu's window goes to $E2E_SHOTS/SHOT.png.
measure_menu() {
    local dir=$1 out=$2 screen=$1/screen.png bx by bw bh x y w h name id colour fuzz top bottom left right
    player_start "$dir"
    need_window "缩放测试菜单" "$dir" "the menu opens"
    read -r bx by bw bh <<<"$(vyrdrive rect "缩放测试菜单" id:3)"
    echo "board $bx $by $bw $bh" >"$out"
    settled "$screen" "$((bx + bw))x$((by + bh))+0+0" "the menu at $DPI DPI"
    for name in title:1:'rgb(255,255,0)':20% author:2:'rgb(255,0,0)':20% address:4:'rgb(255,0,0)':20%; do
        IFS=: read -r name id colour fuzz <<<"$name"
        read -r x y w h <<<"$(vyrdrive rect "缩放测试菜单" "id:$id")"
        echo "$name $((x - bx)) $((y - by)) $w $h" >>"$out"
        echo "$name-text $(ink "$screen" "${w}x${h}+$x+$y" "$colour" "$fuzz") $w $h" >>"$out"
    done
    # The first box spans rows 14 to 57 of the board at font size 18, its pen
    # 5 wide: inside it the entry's text is the only light yellow.
    top=$(scaled 20 "$DPI"); bottom=$(scaled 52 "$DPI"); left=$(scaled 146 "$DPI"); right=$(scaled 654 "$DPI")
    echo "entry-text $(ink "$screen" "$((right - left))x$((bottom - top))+$((bx + left))+$((by + top))" \
        'rgb(255,255,196)' 12%) $((right - left)) $((bottom - top))" >>"$out"
    [[ -z ${E2E_SHOTS:-} ]] || shot "$3" "缩放测试菜单"
    vyrdrive close "缩放测试菜单" >/dev/null
    check "the menu at $DPI DPI closes with exit code 0" 0 "$(program_exit_code "$PLAYER_JOB")"
}

# settled FILE GEOMETRY WHAT: the screenshot part of WHAT once its picture
# has stopped changing; a FAIL naming WHAT when it never does.
settled() {
    settled_crop "$1" "$2" && return 0
    printf '  FAIL  the screen settles showing %s\n' "$3"
    case_failures=$((case_failures + 1))
}

# value FILE NAME: the numbers of NAME's line.
value() { awk -v n="$2" '$1 == n { $1 = ""; print substr($0, 2) }' "$1"; }

# edges X Y W H PLACEW PLACEH: which edges of its place the ink touches
# (where a glyph would be cut), as "left top right bottom" flags.
edges() { echo "$(($1 <= 0)) $(($2 <= 0)) $(($1 + $3 >= $5)) $(($2 + $4 >= $6))"; }

# text_checks WHAT AT96 ATDPI: the text drawn at the scaled size, and whole:
# touching no edge of its place that it does not touch at 96 DPI (the title's
# glyphs fill its height there).
text_checks() {
    local x96 y96 w96 h96 pw96 ph96 tx ty tw th w h expected
    read -r x96 y96 w96 h96 pw96 ph96 <<<"$(value "$2" "$1-text")"
    read -r tx ty tw th w h <<<"$(value "$3" "$1-text")"
    if [[ $tx == none || $x96 == none ]]; then
        check "$1 text drawn" "text at 96 DPI and at $DPI DPI" "$x96 at 96 DPI, $tx at $DPI DPI"
        return
    fi
    expected=$(scaled "$h96" "$DPI")
    near "$1 text height" "$expected" "$th" $((expected / 10 + 1))
    expected=$(scaled "$w96" "$DPI")
    near "$1 text width" "$expected" "$tw" $((expected / 10 + 1))
    check "$1 text touches the edges of its place it touches at 96 DPI (left top right bottom)" \
        "$(edges "$x96" "$y96" "$w96" "$h96" "$pw96" "$ph96")" "$(edges "$tx" "$ty" "$tw" "$th" "$w" "$h")"
}

case_scale_menu_and_wizard() {
    local at96=$1/96/measured.txt atDpi dir name x y w h x96 y96 w96 h96 tx ty tw th
    mkdir -p "$1/96"
    scale_menu_file >"$1/96/VYRrun.shi"
    cp "$PLAYER_EXE" "$1/96/"
    DPI=96 measure_menu "$1/96" "$at96" player-menu-96dpi
    for DPI in 120 144 192; do
        echo "  --- $DPI DPI"
        dir=$1/$DPI
        atDpi=$dir/measured.txt
        mkdir -p "$dir"
        scale_menu_file >"$dir/VYRrun.shi"
        cp "$PLAYER_EXE" "$dir/"
        (
            # A harness of its own beside the suite's: its display, prefix and
            # server. Its failures are counted here and reported by its status.
            case_failures=0
            WINE_HARNESS_DIR=
            WINE_HARNESS_SCREEN=2048x1536x24 wine_harness_start "$E2E_BUILD/e2e-wine-$DPI"
            trap wine_harness_stop EXIT
            grep -qs '"LogPixels"=dword:' "$WINEPREFIX/user.reg" ||
                wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$DPI" /f >/dev/null 2>&1
            timeout 120 wine "$VYRDRIVE_EXE" windows >/dev/null 2>&1 ||
                { printf '  FAIL  the Wine desktop at %s DPI answers within 120 s\n' "$DPI"; exit 1; }
            measure_menu "$dir" "$atDpi" "player-menu-${DPI}dpi"
            wizard_start "$dir/wizard" >/dev/null
            echo "next $(wizard rect text:确定)" >>"$atDpi"
            echo "cancel $(wizard rect text:取消)" >>"$atDpi"
            read -r x y w h <<<"$(wizard rect text:点此进入VYR软件工作室)"
            settled "$dir/wizard.png" "$((x + w))x$((y + h))+0+0" "the wizard at $DPI DPI"
            echo "link-text $(ink "$dir/wizard.png" "${w}x${h}+$x+$y" black 30%) $w $h" >>"$atDpi"
            wizard close >/dev/null
            exit $((case_failures > 0))
        ) || { printf '  FAIL  the programs at %s DPI, as said above\n' "$DPI"; case_failures=$((case_failures + 1)); }
        for name in board title author address; do
            read -r x96 y96 w96 h96 <<<"$(value "$at96" "$name")"
            read -r x y w h <<<"$(value "$atDpi" "$name")"
            if [[ $name != board ]]; then
                near "$name left" "$(scaled "$x96" "$DPI")" "${x:-0}" 1
                near "$name top" "$(scaled "$y96" "$DPI")" "${y:-0}" 1
            fi
            near "$name width" "$(scaled "$w96" "$DPI")" "${w:-0}" 1
            near "$name height" "$(scaled "$h96" "$DPI")" "${h:-0}" 1
        done
        for name in title author address entry; do text_checks "$name" "$at96" "$atDpi"; done
        read -r x y w h <<<"$(value "$atDpi" next)"
        near "wizard's 确定 width" "$(scaled 64 "$DPI")" "${w:-0}" 1
        near "wizard's 确定 height" "$(scaled 32 "$DPI")" "${h:-0}" 1
        near "wizard's 取消 right of 确定" "$(scaled 80 "$DPI")" "$(( $(value "$atDpi" cancel | cut -d' ' -f1) - ${x:-0} ))" 1
        read -r tx ty tw th w h <<<"$(value "$atDpi" link-text)"
        check "wizard's link text touches no edge of its label (left top right bottom)" "0 0 0 0" \
            "$( [[ $tx != none ]] && edges "$tx" "$ty" "$tw" "$th" "$w" "$h" || echo none)"
    done
}
