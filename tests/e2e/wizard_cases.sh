# shellcheck shell=bash
# The wizard, operated through its window as a user would. Each case gets a
# fresh folder DIR holding its own copy of VYRwizard.exe.

# The font families of the prefix as a program of our own enumerates them,
# in the order the wizard must offer them: last enumerated first, a name
# that repeats the one just taken dropped. One a line.
offered_fonts() {
    wine "$FONT_FAMILIES_EXE" | tac | awk 'NR == 1 || $0 != last { print } { last = $0 }'
}

# The font list at MenuFont: the prefix's families, and the last 宋体 among
# them selected when there is one, else nothing. Sets FONT to the font the
# settings file is then to name.
check_font_list() {
    local items offered song
    items=$(wizard items class:ComboBox)
    offered=$(offered_fonts)
    check "the font list offers the families the prefix enumerates" "$offered" "$(cut -f3 <<<"$items")"
    song=$(grep -nxF 宋体 <<<"$offered" | tail -n1 | cut -d: -f1)
    check "the font list selects the last 宋体 there is, else nothing" "${song:+$((song - 1))}" \
        "$(awk -F'\t' '$2 == "*" { print $1 }' <<<"$items")"
    if [[ -n $song ]]; then
        check "the font box shows 宋体" "宋体" "$(wizard text class:ComboBox)"
        FONT="宋体"
    else
        FONT=""
    fi
}

# The sample beside the font list shows the family chosen in the list, as a
# user's click chooses it: two Latin families, each unlike the 宋体 sample
# and unlike each other, and the first one chosen again looks as before.
check_font_sample() {
    local items=$1 name index names=() indexes=() before first second again
    for name in "DejaVu Serif" "DejaVu Sans Mono" "Liberation Serif" "Liberation Mono"; do
        index=$(awk -F'\t' -v name="$name" '$3 == name { print $1; exit }' <<<"$items")
        [[ -z $index ]] || { names+=("$name"); indexes+=("$index"); }
    done
    need "two Latin font families in the list to show the sample in" test ${#indexes[@]} -ge 2
    before=$(control_pixels id:3)
    wizard select class:ComboBox "${indexes[0]}"
    first=$(control_pixels id:3)
    wizard select class:ComboBox "${indexes[1]}"
    second=$(control_pixels id:3)
    wizard select class:ComboBox "${indexes[0]}"
    again=$(control_pixels id:3)
    check_that "choosing ${names[0]} changes the sample from 宋体" test "$first" != "$before"
    check_that "choosing ${names[1]} changes it again" test "$second" != "$first"
    check "choosing ${names[0]} again shows the sample as it showed it first" "$first" "$again"
}

# Every box left empty, Next pressed through to Finished, then 完成. The
# link on the Welcome screen looks the same when Back leads there.
case_wizard_defaults() {
    local dir=$1 out=$1/VYRrunCD
    wizard_start "$dir"
    check "the window opens at Welcome" "    确定要创建光盘自动播放菜单吗？" "$(prompt | tail -n1)"
    need "the link shows" control_picture "$dir/link.png" id:2
    press 确定
    press 上一步
    need "the link shows" control_picture "$dir/link-back.png" id:2
    check "Welcome by Back: the link as it was (pixels that differ)" 0 "$(same_pixels "$dir/link.png" "$dir/link-back.png")"
    press 确定
    check "TargetFolder prompt" "    请选择您要写入光盘的文件目录，如果留空将使用向导同一目录下的【VYRrunCD】子目录：" "$(prompt)"
    press 下一步
    check "IconChoice prompt" "    请选择您的光盘图标，图标格式为ICO，如果留空将使用默认图标：" "$(prompt)"
    press 上一步
    check "back at TargetFolder: an empty folder became VYRrunCD beside the wizard" "$(winpath "$out")" "$(box 1)"
    press 下一步
    press 下一步
    check "WindowSize prompt" "    请输入程序界面的宽度和高度，单位为像素，如果留空将默认使用800×600：" "$(prompt)"
    press 下一步
    check "MenuTitle prompt" "    请输入菜单程序的标题，如果留空将默认显示为【VYR光盘自动播放菜单】：" "$(prompt)"
    press 下一步
    check "MenuAuthor prompt" "    请输入菜单程序的作者，如果留空将默认显示为【VYR软件工作室倾情奉献】：" "$(prompt)"
    press 下一步
    check "MenuFont prompt" "    请选择菜单字体，如果留空将默认使用宋体：" "$(prompt)"
    check_font_list
    press 下一步
    check "MenuFontSize prompt" "    请输入菜单字体字号，单位为点，如果留空将默认使用18点：" "$(prompt)"
    press 下一步
    check "ItemCount prompt" "    请输入菜单数量，如果留空将建立1个菜单项：" "$(prompt)"
    press 下一步
    check "ItemEntry prompt for item 1" "    请输入第1个菜单的参数：" "$(prompt)"
    press 下一步
    check "Finished prompt" "    您已经完成了一个光盘自动播放菜单！

    您可以单击【预览】按钮查看效果！

    谢谢您的使用，再见！" "$(prompt)"
    check "Finished: the buttons read 预览 and 完成" "预览 完成" \
        "$(wizard text id:14) $(wizard text id:15)"

    { put_header; put_basic 800 600 "$DEFAULT_TITLE" "VYR软件工作室倾情奉献" "$FONT" 18 1; put_item 1 "" "" " "; } \
        >"$dir/expected.shi"
    check_file "the settings file, 16 lines of defaults" "$dir/expected.shi" "$out/VYRrun.shi"
    printf '[AUTORUN]\r\nOPEN=VYRrun.exe\r\nicon=VYR.ico' >"$dir/expected.inf"
    check_file "autorun.inf, 40 bytes" "$dir/expected.inf" "$out/autorun.inf"
    check_file "VYR.ico is the default icon" "$E2E_ROOT/assets/VYR.ico" "$out/VYR.ico"
    check "the default icon is 34494 bytes" 34494 "$(stat -c %s "$out/VYR.ico" 2>&1)"
    check_file "VYRrun.exe is the player" "$PLAYER_EXE" "$out/VYRrun.exe"

    press 完成
    check "完成 ends the wizard with exit code 0" 0 "$(wizard_exit_code)"
    check "完成 leaves the four files" "VYR.ico VYRrun.exe VYRrun.shi autorun.inf" \
        "$(cd "$out" && LC_ALL=C ls | tr '\n' ' ' | sed 's/ $//')"
    check_file "and the settings file as it was" "$dir/expected.shi" "$out/VYRrun.shi"
}

# The twelve items of the typed-answers case, a row each:
# title | path typed (below the output folder unless it starts with /) |
# path stored | hotkey key pressed (empty: none) | hotkey stored (printf form)
TYPED_ITEMS=(
    "阅读说明|docs|\\docs|F1|F1"
    "运行演示|demo\\box2.exe|\\demo\\box2.exe|F10|F10"
    "安装程序|key3.exe|\\key3.exe|S|S"
    "外部文件|/outside.txt||D|D"
    "不存在的文件|nothing.exe||101|5"
    "已删除的程序|gone.exe|\\gone.exe|96|0"
    "光盘目录|||| "
    "|/||105|9"
    "自述文件|demo\\自述.txt|\\demo\\自述.txt|F12|F12"
    "第十项|key10.exe|\\key10.exe|Z|Z"
    "第十一项 = 附加|demo|\\demo|7|7"
    "最后一项|demo\\box2.exe|\\demo\\box2.exe|189|\\xbd"
)
TYPED_TITLE="我的光盘=演示版"
TYPED_AUTHOR="星光软件 出品"
TYPED_FONT_SIZE=20

# typed_item N: sets title, typed, stored, key and stored_key from row N.
typed_item() {
    IFS='|' read -r title typed stored key stored_key <<<"${TYPED_ITEMS[$1 - 1]}"
}

# The package folder of the typed-answers case, as the user fills it first.
typed_folder() {
    local out=$1
    mkdir -p "$out/docs" "$out/demo"
    cp "$MARKER_EXE" "$out/demo/box2.exe"
    cp "$MARKER_EXE" "$out/key3.exe"
    cp "$MARKER_EXE" "$out/key10.exe"
    cp "$MARKER_EXE" "$out/gone.exe"
    printf 'read me\r\n' >"$out/demo/$(printf '自述.txt')"
}

# put_typed_items FIRST LAST: the settings lines of those typed items.
put_typed_items() {
    local n title typed stored key stored_key
    for (( n = $1; n <= $2; n++ )); do
        typed_item "$n"
        put "菜单${n}标题=$title"
        put "菜单${n}路径=$stored"
        put "菜单${n}热键=" "$stored_key"
    done
}

# enter_typed_item N WIN_OUT CASE_DIR: types item N into the ItemEntry screen.
enter_typed_item() {
    local n=$1 win=$2 case_dir=$3 title typed stored key stored_key path
    typed_item "$n"
    case $typed in
        "") path=$win ;;
        /) path="" ;;
        /*) path=$(winpath "$case_dir$typed") ;;
        *) path="$win\\$typed" ;;
    esac
    answer 1 "$title"
    answer 2 "$path"
    [[ -z $key ]] || hotkey "$key"
}

# Typed answers with Back at several steps; 预览 starts the player of the
# package; 完成 ends the wizard. The package is what the menu case runs.
case_wizard_typed() {
    local dir=$1 out="$1/光盘内容" win n title typed stored key stored_key items index
    typed_folder "$out"
    printf 'outside\r\n' >"$dir/outside.txt"
    not_an_icon >"$dir/picture.png"
    win=$(winpath "$out")

    wizard_start "$dir"
    shot wizard-welcome "$WIZARD_CAPTION"
    press 确定
    answer 1 "$win"
    shot wizard-target-folder "$WIZARD_CAPTION"
    press 下一步
    press 上一步
    check "back at TargetFolder: the folder as accepted" "$win" "$(box 1)"
    press 下一步
    answer 1 "$(winpath "$dir/picture.png")"
    shot wizard-icon-choice "$WIZARD_CAPTION"
    press 下一步
    check_file "an icon file of another kind is copied unchanged as VYR.ico" "$dir/picture.png" "$out/VYR.ico"

    answer 1 640
    answer 2 480
    press 下一步
    press 上一步
    check "back at WindowSize: the width as written" 640 "$(box 1)"
    check "back at WindowSize: the height as written" 480 "$(box 2)"
    put_header >"$dir/expected.shi"
    check_file "back at WindowSize: the settings file holds the template alone" "$dir/expected.shi" "$out/VYRrun.shi"
    answer 1 800
    answer 2 600
    shot wizard-window-size "$WIZARD_CAPTION"
    press 下一步
    answer 1 "$TYPED_TITLE"
    shot wizard-menu-title "$WIZARD_CAPTION"
    press 下一步
    answer 1 "$TYPED_AUTHOR"
    shot wizard-menu-author "$WIZARD_CAPTION"
    press 下一步
    press 上一步
    check "back at MenuAuthor: the author line as written" "$TYPED_AUTHOR" "$(box 1)"
    { put_header; put 宽度=800; put 高度=600; put "标题=$TYPED_TITLE"; } >"$dir/expected.shi"
    check_file "back at MenuAuthor: its line is out of the settings file" "$dir/expected.shi" "$out/VYRrun.shi"
    press 下一步

    items=$(wizard items class:ComboBox)
    check_font_sample "$items"
    # a font other than the one selected: 黑体 when listed
    index=$(awk -F'\t' '$3 == "黑体" { print $1; exit }' <<<"$items")
    [[ -n $index ]] || index=$(awk -F'\t' '$2 != "*" && $3 !~ /^@/ { print $1; exit }' <<<"$items")
    FONT=$(awk -F'\t' -v i="$index" '$1 == i { print $3 }' <<<"$items")
    need "a font to choose in the list" test -n "$FONT"
    wizard select class:ComboBox "$index"
    check "the font box shows the font chosen" "$FONT" "$(wizard text class:ComboBox)"
    shot wizard-menu-font "$WIZARD_CAPTION"
    press 下一步
    answer 1 "$TYPED_FONT_SIZE"
    shot wizard-menu-font-size "$WIZARD_CAPTION"
    press 下一步
    answer 1 12
    shot wizard-item-count "$WIZARD_CAPTION"
    press 下一步

    check "ItemEntry opens with empty boxes" "||" "$(box 1)|$(box 2)|$(box 3)"
    press 上一步
    check "back at ItemCount: the count as written" 12 "$(box 1)"
    { put_header; put 宽度=800; put 高度=600; put "标题=$TYPED_TITLE"; put "作者=$TYPED_AUTHOR"
      put "字体=$FONT"; put "字号=$TYPED_FONT_SIZE"; } >"$dir/expected.shi"
    check_file "back at ItemCount: the count and 【菜单设置】 are out of the file" "$dir/expected.shi" "$out/VYRrun.shi"
    press 下一步

    for (( n = 1; n <= 12; n++ )); do
        if (( n == 3 )); then
            press 上一步
            typed_item 2
            check "back at item 2: its title" "$title" "$(box 1)"
            check "back at item 2: its path, with the folder in front" "$win$stored" "$(box 2)"
            check "back at item 2: its hotkey" "$stored_key" "$(box 3)"
            { put_header; put_basic 800 600 "$TYPED_TITLE" "$TYPED_AUTHOR" "$FONT" "$TYPED_FONT_SIZE" 12
              put_typed_items 1 1; } >"$dir/expected.shi"
            check_file "back at item 2: its lines are out of the file" "$dir/expected.shi" "$out/VYRrun.shi"
            press 下一步
            check "Next writes item 2 again and shows item 3 with empty boxes" "||" "$(box 1)|$(box 2)|$(box 3)"
        fi
        check "ItemEntry prompt for item $n" "    请输入第${n}个菜单的参数：" "$(prompt)"
        enter_typed_item "$n" "$win" "$dir"
        typed_item "$n"
        if [[ -n $key && $key != 189 ]]; then
            check "item $n: the hotkey box shows the key's name" "$stored_key" "$(box 3)"
        fi
        if (( n == 1 )); then shot wizard-item-entry "$WIZARD_CAPTION"; fi
        press 下一步
    done
    check "12 items entered: Finished, with 预览 and 完成" "预览 完成" "$(wizard text id:14) $(wizard text id:15)"
    shot wizard-finished "$WIZARD_CAPTION"
    { put_header; put_basic 800 600 "$TYPED_TITLE" "$TYPED_AUTHOR" "$FONT" "$TYPED_FONT_SIZE" 12
      put_typed_items 1 12; } >"$dir/expected.shi"
    check_file "the settings file of the typed answers" "$dir/expected.shi" "$out/VYRrun.shi"
    cp "$dir/expected.shi" "$E2E_WORK/typed-package.shi"

    press 预览
    # what the player makes of item 12's hotkey byte is the menu cases' concern
    start_up_boxes - "$TYPED_TITLE"
    need_window "$TYPED_TITLE" "$dir" "预览: the menu window opens with the title as its caption"
    check_that "预览 runs the player of the package" running_program "$out/VYRrun.exe"
    vyrdrive key "$TYPED_TITLE" ESCAPE
    check_that "Esc closes the menu" vyrdrive wait-gone "$TYPED_TITLE" "$PATIENCE_MS"
    check "the wizard stays at Finished" "预览 完成" "$(wizard text id:14) $(wizard text id:15)"
    press 完成
    check "完成 ends the wizard with exit code 0" 0 "$(wizard_exit_code)"
    check_file "完成 leaves the settings file" "$dir/expected.shi" "$out/VYRrun.shi"
    check_that "完成 leaves the player, autorun.inf and VYR.ico" \
        test -f "$out/VYRrun.exe" -a -f "$out/autorun.inf" -a -f "$out/VYR.ico"
}

# the names in a folder, on one line
folder_names() { (cd "$1" && LC_ALL=C ls | tr '\n' ' ' | sed 's/ $//'); }

# Back from WindowSize to IconChoice, with the whole package written, then 取消.
case_wizard_cancel_at_icon() {
    local dir=$1 out=$1/out
    mkdir -p "$out"
    printf 'mine\r\n' >"$out/own.txt"
    wizard_start "$dir"
    press 确定
    answer 1 "$(winpath "$out")"
    press 下一步
    press 下一步
    press 上一步
    check "back at IconChoice: the icon answer is the package's VYR.ico" "$(winpath "$out")\\VYR.ico" "$(box 1)"
    check "the package is there" "VYR.ico VYRrun.exe VYRrun.shi autorun.inf own.txt" "$(folder_names "$out")"
    press 取消
    check "取消 ends the wizard with exit code 0" 0 "$(wizard_exit_code)"
    check "取消 removes the four package files and nothing else" "own.txt" "$(folder_names "$out")"
}

# caption_pixels DIR: the captions of the item boxes as they show, in DIR.
# The prompt above them ends 8 rows into 标题, whose characters reach there.
caption_pixels() {
    local caption
    mkdir -p "$1"
    for caption in 标题 路径 热键; do
        need "the caption $caption shows" control_picture "$1/$caption.png" "text:$caption"
    done
    check_that "the top of 标题, under the prompt's last rows, shows" \
        test "$(convert "$1/标题.png" -crop 32x8+0+0 -format %k info:)" -gt 1
}

# same_captions WHAT DIR: the captions show as they did at item 1.
same_captions() {
    local caption
    for caption in 标题 路径 热键; do
        check "$1: the caption $caption as at item 1 (pixels that differ)" 0 \
            "$(same_pixels "$ITEM1_CAPTIONS/$caption.png" "$2/$caption.png")"
    done
}

# Two items to Finished, Back to item 2, then 取消; the icon was copied from
# a file elsewhere, which stays. The item captions look the same however the
# item screen was reached.
case_wizard_cancel_at_item() {
    local dir=$1 out=$1/out icon=$1/icons/disc.ico win
    mkdir -p "$out" "$dir/icons"
    cp "$E2E_ROOT/assets/player.ico" "$icon"
    win=$(winpath "$out")
    wizard_start "$dir"
    press 确定
    answer 1 "$win"
    press 下一步
    answer 1 "$(winpath "$icon")"
    press 下一步
    check_file "the chosen icon is copied as VYR.ico" "$icon" "$out/VYR.ico"
    press 下一步    # to MenuTitle
    press 下一步    # to MenuAuthor
    press 下一步    # to MenuFont
    FONT=$(wizard text class:ComboBox)
    press 下一步    # to MenuFontSize
    press 下一步    # to ItemCount
    answer 1 2
    press 下一步
    ITEM1_CAPTIONS=$dir/item1
    caption_pixels "$ITEM1_CAPTIONS"
    answer 1 "第一项"
    hotkey A ime
    check "item 1: a key that an input method took is named in the hotkey box all the same" A "$(box 3)"
    press 下一步
    caption_pixels "$dir/item2"
    same_captions "item 2, by Next" "$dir/item2"
    answer 1 "第二项"
    hotkey F5
    press 下一步
    check "two items entered: Finished" "预览 完成" "$(wizard text id:14) $(wizard text id:15)"
    press 上一步
    check "back from Finished: the prompt for item 2" "    请输入第2个菜单的参数：" "$(prompt)"
    caption_pixels "$dir/item2-back"
    same_captions "item 2, by Back from Finished" "$dir/item2-back"
    check "back from Finished: the buttons read 下一步 and 取消" "下一步 取消" "$(wizard text id:14) $(wizard text id:15)"
    check "back from Finished: item 2 restored, its empty path as the folder" "第二项|$win|F5" "$(box 1)|$(box 2)|$(box 3)"
    { put_header; put_basic 800 600 "$DEFAULT_TITLE" "VYR软件工作室倾情奉献" "$FONT" 18 2
      put_item 1 "第一项" "" A; } >"$dir/expected.shi"
    check_file "back from Finished: item 2's lines are out of the file" "$dir/expected.shi" "$out/VYRrun.shi"
    press 取消
    check "取消 ends the wizard with exit code 0" 0 "$(wizard_exit_code)"
    check "取消 at ItemEntry removes the four package files" "" "$(folder_names "$out")"
    check_file "the icon it was copied from stays" "$E2E_ROOT/assets/player.ico" "$icon"
}

FINISHED_FIRST_LINE="    您已经完成了一个光盘自动播放菜单！"

# next_times N: presses 下一步 N times.
next_times() {
    local n
    for (( n = 0; n < $1; n++ )); do press 下一步; done
}

# the four package files of a folder are there
whole_package() { test -f "$1/VYRrun.exe" -a -f "$1/VYRrun.shi" -a -f "$1/autorun.inf" -a -f "$1/VYR.ico"; }

# A folder answer that names nothing, with its final "\", or a drive letter
# with nothing behind it: the folder beside the wizard is taken, the package
# there is whole and Finished tells of success.
case_wizard_folder_names_nothing() {
    local dir=$1 typed run=0 out
    for typed in "$(winpath "$dir/missing")\\" 'Q:\'; do
        run=$((run + 1))
        out=$dir/run$run/VYRrunCD
        wizard_start "$dir/run$run"
        press 确定
        answer 1 "$typed"
        press 下一步
        press 上一步
        check "$typed: the folder beside the wizard is taken" "$(winpath "$out")" "$(box 1)"
        next_times 9
        check "$typed: Finished tells of success" "$FINISHED_FIRST_LINE" "$(prompt | head -n1)"
        check_that "$typed: the package beside the wizard is whole" whole_package "$out"
        press 完成
        check "$typed: 完成 ends the wizard with exit code 0" 0 "$(wizard_exit_code)"
    done
    check_that "the folder that names nothing is not made" test ! -e "$dir/missing"
}

# Another program holds the settings file open without sharing: every step
# goes on, and Finished names the file in plain words instead of success.
case_wizard_settings_held_open() {
    local dir=$1 out=$1/out win
    mkdir -p "$out"
    put_header >"$out/VYRrun.shi"
    win=$(winpath "$out")
    cp "$HOLD_OPEN_EXE" "$dir/hold_open.exe"
    wine_run_bg "$dir/hold_open.exe" "$win\\VYRrun.shi" "$(winpath "$dir/held")" >/dev/null
    local waited=0
    while [[ ! -f $dir/held ]] && (( waited < 600 )); do sleep 0.1; waited=$((waited + 1)); done
    need "another program holds the settings file open" test -f "$dir/held"
    wizard_start "$dir"
    press 确定
    answer 1 "$win"
    next_times 9
    check "Finished: the buttons read 预览 and 完成" "预览 完成" "$(wizard text id:14) $(wizard text id:15)"
    check "Finished names the settings file that could not be written" \
        "    光盘菜单没有写完整！无法写入文件：$win\\VYRrun.shi" "$(prompt | head -n1)"
    check_that "Finished shows no success text" bash -c '! grep -qF "$1" <<<"$2"' _ "$FINISHED_FIRST_LINE" "$(prompt)"
    press 完成
    check "完成 ends the wizard with exit code 0" 0 "$(wizard_exit_code)"
}

# A finished menu's folder, chosen again, some steps gone through with other
# answers, then 取消: its four files are as they were, byte for byte.
case_wizard_cancel_keeps_earlier() {
    local dir=$1 out=$1/disc win file
    mkdir -p "$out" "$dir/earlier"
    cp "$E2E_ROOT/assets/player.ico" "$dir/mine.ico"
    win=$(winpath "$out")
    wizard_start "$dir"
    press 确定
    answer 1 "$win"
    press 下一步
    answer 1 "$(winpath "$dir/mine.ico")"
    press 下一步
    press 下一步
    answer 1 "旧菜单"
    next_times 6
    check "the first run finishes" "$FINISHED_FIRST_LINE" "$(prompt | head -n1)"
    press 完成
    check "完成 ends the first run" 0 "$(wizard_exit_code)"
    cp -p "$out"/* "$dir/earlier/"

    wizard_start "$dir"
    press 确定
    answer 1 "$win"
    press 下一步
    answer 1 ""
    press 下一步
    answer 1 1024
    answer 2 768
    press 下一步
    check_that "the second run has written the folder anew" bash -c '! cmp -s "$1" "$2"' _ \
        "$dir/earlier/VYRrun.shi" "$out/VYRrun.shi"
    press 取消
    check "取消 ends the second run with exit code 0" 0 "$(wizard_exit_code)"
    for file in VYRrun.exe VYRrun.shi autorun.inf VYR.ico; do
        check_file "取消 leaves the earlier $file byte for byte" "$dir/earlier/$file" "$out/$file"
    done
    check "and nothing else there" "VYR.ico VYRrun.exe VYRrun.shi autorun.inf" "$(folder_names "$out")"
}

# An entry's path typed in lower case, the folder in mixed case: stored
# relative to the folder.
case_wizard_path_letter_case() {
    local dir=$1 out=$1/Disc win
    mkdir -p "$out"
    printf '<html></html>\r\n' >"$out/Index.htm"
    win=$(winpath "$out")
    wizard_start "$dir"
    press 确定
    answer 1 "$win"
    next_times 5
    FONT=$(wizard text class:ComboBox)
    next_times 3
    answer 2 "$(printf '%s\\index.htm' "$win" | tr 'A-Z' 'a-z')"
    press 下一步
    { put_header; put_basic 800 600 "$DEFAULT_TITLE" "VYR软件工作室倾情奉献" "$FONT" 18 1; put_item 1 "" '\index.htm' " "; } \
        >"$dir/expected.shi"
    check_file "the path typed in lower case is stored after the folder" "$dir/expected.shi" "$out/VYRrun.shi"
    press 完成
    check "完成 ends the wizard with exit code 0" 0 "$(wizard_exit_code)"
}

# focused CONTROL: whether the wizard's control has the keyboard focus.
focused() { wizard state "$1" | grep -o 'focused=[01]'; }

# tab: Tab pressed where the focus is and released where it has gone, as a
# keyboard delivers it.
tab() {
    wizard key TAB down
    wizard key TAB up
}

# The keyboard alone: Enter presses Next at every step, each step's first
# box has the focus with its text selected, Tab goes down the screen, and
# the Tab that enters the hotkey box records nothing; there Enter is a key.
case_wizard_keyboard() {
    local dir=$1 out=$1/out
    mkdir -p "$out"
    wizard_start "$dir"
    wizard key RETURN
    check "Enter at Welcome: TargetFolder" "    请选择您要写入光盘的文件目录，如果留空将使用向导同一目录下的【VYRrunCD】子目录：" "$(prompt)"
    check "TargetFolder: its box has the focus" focused=1 "$(focused class:Edit#1)"
    answer 1 "$(winpath "$out")"
    wizard key RETURN
    check "Enter at TargetFolder: IconChoice" "    请选择您的光盘图标，图标格式为ICO，如果留空将使用默认图标：" "$(prompt)"
    wizard key RETURN
    answer 1 640
    answer 2 480
    wizard key RETURN
    check "Enter at WindowSize: MenuTitle" "    请输入菜单程序的标题，如果留空将默认显示为【VYR光盘自动播放菜单】：" "$(prompt)"
    press 上一步
    check "back at WindowSize: the width box has the focus" focused=1 "$(focused class:Edit#1)"
    wizard type class:Edit#1 7
    check "back at WindowSize: the width was selected, so typing replaced it" 7 "$(box 1)"
    wizard key RETURN
    wizard key RETURN
    wizard key RETURN
    check "Enter at MenuAuthor: MenuFont, the font box has the focus" focused=1 "$(focused class:Edit#1)"
    wizard key RETURN
    wizard key RETURN
    wizard key RETURN
    check "Enter through to ItemEntry" "    请输入第1个菜单的参数：" "$(prompt)"
    check "ItemEntry: the title box has the focus" focused=1 "$(focused class:Edit#1)"
    tab
    check "Tab: the path box" focused=1 "$(focused class:Edit#2)"
    tab
    check "Tab: the browse button beside it" focused=1 "$(focused text:浏览…)"
    tab
    check "Tab: the hotkey box below" focused=1 "$(focused class:Edit#3)"
    check "the Tab released in the hotkey box records nothing" "" "$(box 3)"
    wizard key F5
    check "a key pressed and released there is recorded" F5 "$(box 3)"
    wizard key RETURN
    check "in the hotkey box Enter is a key like any other" $'\r' "$(box 3)"
    check "and does not move on" "    请输入第1个菜单的参数：" "$(prompt)"
    press 取消
    check "取消 ends the wizard with exit code 0" 0 "$(wizard_exit_code)"
}

# A finished menu edited: its folder chosen again, every step shows the
# menu's answer, and changing entry 2's title changes that one line.
case_wizard_edit_menu() {
    local dir=$1 out=$1/disc win
    mkdir -p "$out"
    cp "$MARKER_EXE" "$out/setup.exe"
    cp "$E2E_ROOT/assets/player.ico" "$dir/mine.ico"
    win=$(winpath "$out")
    wizard_start "$dir"
    press 确定
    answer 1 "$win"
    press 下一步
    answer 1 "$(winpath "$dir/mine.ico")"
    press 下一步
    answer 1 1024
    answer 2 768
    press 下一步
    answer 1 "我的光盘"
    next_times 4
    answer 1 2
    press 下一步
    answer 1 "安装"
    answer 2 "$win\\setup.exe"
    hotkey S
    press 下一步
    answer 1 "说明"
    press 下一步
    press 完成
    check "the first run ends" 0 "$(wizard_exit_code)"
    cp "$out/VYRrun.shi" "$dir/earlier.shi"

    wizard_start "$dir"
    press 确定
    answer 1 "$win"
    press 下一步
    check "IconChoice: the icon box is empty" "" "$(box 1)"
    press 下一步
    check "WindowSize: the menu's size" "1024×768" "$(box 1)×$(box 2)"
    press 下一步
    check "MenuTitle: the menu's title" "我的光盘" "$(box 1)"
    next_times 4
    check "ItemCount: the menu's count" 2 "$(box 1)"
    press 下一步
    check "item 1: its title, path and hotkey" "安装|$win\\setup.exe|S" "$(box 1)|$(box 2)|$(box 3)"
    press 下一步
    check "item 2: its title" "说明" "$(box 1)"
    answer 1 "阅读说明"
    press 下一步
    check "Finished" "$FINISHED_FIRST_LINE" "$(prompt | head -n1)"
    LC_ALL=C sed "s/^$(printf '菜单2标题=说明' | iconv -f UTF-8 -t GBK)\r\$/$(printf '菜单2标题=阅读说明' | iconv -f UTF-8 -t GBK)\r/" \
        "$dir/earlier.shi" >"$dir/expected.shi"
    check_that "the expected file differs from the earlier one" bash -c '! cmp -s "$1" "$2"' _ "$dir/earlier.shi" "$dir/expected.shi"
    check_file "the settings file differs in entry 2's title line alone" "$dir/expected.shi" "$out/VYRrun.shi"
    check_file "the icon chosen the first time stays" "$dir/mine.ico" "$out/VYR.ico"
    press 完成
    check "完成 ends the wizard with exit code 0" 0 "$(wizard_exit_code)"
}
