# shellcheck shell=bash
# The menu player, run from a folder as from a disc. Each case gets a fresh
# folder DIR.

MENU_TITLE="测试菜单"

# put_menu_file COUNT ITEM...: a settings file with COUNT in line 11 and one
# item per ITEM, titled 项目N. An ITEM is its hotkey (printf form), or its
# hotkey, "|" and its path; without one, the item has no path.
put_menu_file() {
    local count=$1 n=0 item
    shift
    put_header
    put_basic 800 600 "$MENU_TITLE" "VYR软件工作室倾情奉献" 宋体 18 "$count"
    for item in "$@"; do
        n=$((n + 1))
        put "菜单${n}标题=项目$n"
        if [[ $item == *'|'* ]]; then put "菜单${n}路径=${item#*|}"; else put "菜单${n}路径="; fi
        put "菜单${n}热键=" "${item%%|*}"
    done
}

# menu_boxes DIR FILE STARTED EXPECTED...: copies the player to DIR/FILE,
# starts it as DIR/STARTED (FILE, or FILE spelt otherwise), and checks the
# texts of its message boxes, in order, and that it then ends with exit code 0
# without showing its menu.
menu_boxes() {
    local dir=$1 file=$2 started=$3 as="started as $3:" expected
    shift 3
    expected=$(printf '%s\n' "$@")
    cp "$PLAYER_EXE" "$dir/$file"
    player_start "$dir" "$started"
    check "$as the message boxes, in order" "${expected%$'\n'}" "$(message_boxes "$PLAYER_JOB" "$MENU_TITLE")"
    if vyrdrive -t 0 caption "$MENU_TITLE" >/dev/null 2>&1; then
        check "$as the player ends instead of showing its menu" "no menu window" "the menu window"
    else
        check "$as the player ends with exit code 0" 0 "$(program_exit_code "$PLAYER_JOB")"
    fi
}

case_settings_missing() {
    menu_boxes "$1" VYRrun.exe VYRrun.exe "配置文件不存在！无法启动光盘菜单！"
}

case_settings_12_lines() {
    put_menu_file 1 A >"$1/full.shi"
    head -n 12 "$1/full.shi" >"$1/VYRrun.shi"
    menu_boxes "$1" VYRrun.exe VYRrun.exe "配置文件不完整或没有菜单项！启动失败！"
}

case_settings_blank_line() {
    { put_menu_file 2 A B; printf '\r\n'; } >"$1/VYRrun.shi"
    menu_boxes "$1" VYRrun.exe VYRrun.exe "存在无法识别菜单项！启动失败！"
}

# The address line of the header changed in place; the hotkey warnings come first.
case_settings_header_changed() {
    put_menu_file 3 "" f1 A | LC_ALL=C sed '3s/^;http:/;https:/' >"$1/VYRrun.shi"
    menu_boxes "$1" VYRrun.exe VYRrun.exe \
        "菜单项1热键值为空！该项热键无效！" \
        "菜单项2热键值错误！该项热键无效！" \
        "配置文件不合法！光盘菜单启动失败！"
}

# Item 100 can never carry the key of its position.
case_settings_100_items() {
    local hotkeys=() n
    for (( n = 1; n <= 100; n++ )); do hotkeys+=(F$(( (n - 1) % 12 + 1 ))); done
    hotkeys[41]=F13
    hotkeys[98]=""
    put_menu_file 100 "${hotkeys[@]}" >"$1/VYRrun.shi"
    menu_boxes "$1" VYRrun.exe VYRrun.exe \
        "菜单项42热键值错误！该项热键无效！" \
        "菜单项99热键值为空！该项热键无效！" \
        "存在无法识别菜单项！启动失败！"
}

# A file the file system shows as VYRRUN.EXE, as a disc without long names
# does: the own-name message whichever spelling starts it, also the one
# autorun.inf gives.
case_own_name_upper() {
    local started
    put_menu_file 1 A >"$1/VYRrun.shi"
    for started in VYRRUN.EXE VYRrun.exe; do
        menu_boxes "$1" VYRRUN.EXE "$started" "主程序文件名错误！请更改为VYRrun.exe！"
    done
}

# VYRrun.exe started as vyrrun.exe: the name is right as the file system
# spells it, so the menu opens.
case_own_name_lower() {
    put_menu_file 1 A >"$1/VYRrun.shi"
    cp "$PLAYER_EXE" "$1/VYRrun.exe"
    player_start "$1" vyrrun.exe
    check "no message box" "" "$(message_boxes "$PLAYER_JOB" "$MENU_TITLE")"
    check_that "the menu opens" vyrdrive wait-window "$MENU_TITLE" "$PATIENCE_MS"
    vyrdrive key "$MENU_TITLE" ESCAPE
    check "Esc ends the player with exit code 0" 0 "$(program_exit_code "$PLAYER_JOB")"
}

# Hotkey warnings alone do not stop the player: the menu opens after them.
case_settings_hotkey_warnings() {
    put_menu_file 3 "" F13 A >"$1/VYRrun.shi"
    cp "$PLAYER_EXE" "$1/VYRrun.exe"
    player_start "$1"
    check "a warning per bad hotkey, in item order" "菜单项1热键值为空！该项热键无效！
菜单项2热键值错误！该项热键无效！" "$(message_boxes "$PLAYER_JOB" "$MENU_TITLE")"
    check_that "then the menu opens" vyrdrive wait-window "$MENU_TITLE" "$PATIENCE_MS"
    vyrdrive key "$MENU_TITLE" ESCAPE
    check "Esc ends the player with exit code 0" 0 "$(program_exit_code "$PLAYER_JOB")"
}

# The wizard stores the minus key as the lone byte 0xBD. No GBK trail byte
# lies below 0x40, so that byte stands alone before its line's CR LF: the
# player reads its own wizard's file whichever item carries it, and the minus
# key (code 189) opens that item and no other.
case_settings_minus_key_byte() {
    local where items dir
    for where in last first; do
        dir=$1/$where
        mkdir -p "$dir"
        if [[ $where == last ]]; then items=('A|\other.exe' '\xbd|\minus.exe'); else items=('\xbd|\minus.exe' 'B|\other.exe'); fi
        put_menu_file 2 "${items[@]}" >"$dir/VYRrun.shi"
        cp "$PLAYER_EXE" "$dir/VYRrun.exe"
        cp "$MARKER_EXE" "$dir/minus.exe"
        cp "$MARKER_EXE" "$dir/other.exe"
        player_start "$dir"
        check "$where item: no message box" "" "$(message_boxes "$PLAYER_JOB" "$MENU_TITLE")"
        check_that "$where item: the menu opens" vyrdrive wait-window "$MENU_TITLE" "$PATIENCE_MS"
        vyrdrive key "$MENU_TITLE" 189
        check_that "$where item: the minus key starts the item's program" wait_for_file "$dir/minus.exe.ran" "$PATIENCE"
        check_that "$where item: and not the other item's" test ! -e "$dir/other.exe.ran"
        vyrdrive key "$MENU_TITLE" ESCAPE
        check "$where item: Esc ends the player with exit code 0" 0 "$(program_exit_code "$PLAYER_JOB")"
    done
}

# The package of the typed-answers case, copied elsewhere as onto a disc, with
# one of its targets deleted since.
case_menu_entries() {
    local dir=$1 disc="$1/光盘" title=$TYPED_TITLE s=$TYPED_FONT_SIZE box
    need "the typed-answers case has left its package" test -f "$E2E_WORK/wizard_typed/光盘内容/VYRrun.shi"
    cp -r "$E2E_WORK/wizard_typed/光盘内容" "$disc"
    rm "$disc/gone.exe"
    player_start "$disc"
    start_up_boxes "$PLAYER_JOB" "$title"
    need_window "$title" "$dir" "the menu window opens with the title as its caption"
    shot menu "$title"

    # box 2 spans y = 4.0 s to 6.4 s of the board, x = 140 to W - 140
    vyrdrive mouse "$title" class:VYRDrawingBoard 400 $(( s * 52 / 10 )) left
    check_that "a click at the centre of box 2 starts its program" wait_for_file "$disc/demo/box2.exe.ran" "$PATIENCE"
    vyrdrive key "$title" S
    check_that "S, the hotkey of entry 3, starts its program" wait_for_file "$disc/key3.exe.ran" "$PATIENCE"

    vyrdrive key "$title" 96  # keypad 0: entry 6, whose program is gone
    box=$(vyrdrive msgbox-ok "$PATIENCE_MS" "$BOX_CAPTION" || true)
    check "a target that is gone: the message" "菜单路径指向有误！文件打开失败！" "${box#*$'\n'}"
    check "the menu stays" "$title" "$(vyrdrive -t 0 caption "$title" 2>&1)"
    vyrdrive key "$title" Z
    check_that "and still answers: Z, the hotkey of entry 10 (not drawn), starts its program" \
        wait_for_file "$disc/key10.exe.ran" "$PATIENCE"
    rm "$disc/key10.exe.ran"
    vyrdrive key "$title" Z ime
    check_that "Z as an input method that takes it delivers it (VK_PROCESSKEY) starts it too" \
        wait_for_file "$disc/key10.exe.ran" "$PATIENCE"
    vyrdrive key "$title" F12
    check_that "F12 opens entry 9's text file in Notepad, as Windows would" \
        vyrdrive wait-window "自述.txt - Notepad" "$PATIENCE_MS"
    vyrdrive close "自述.txt - Notepad" || true

    vyrdrive key "$title" ESCAPE
    check "Esc ends the player with exit code 0" 0 "$(program_exit_code "$PLAYER_JOB")"
}

# input_contexts CAPTION: the input contexts of the windows of the program
# whose window that is, as the program sees them (one a line).
input_contexts() {
    local hwnd
    hwnd=$(vyrdrive wait-window "$1" "$PATIENCE_MS")
    wine "$INPUT_CONTEXT_PROBE_EXE" "$hwnd" | tr -d '\r'
}

# The shipped programs, seen from inside by a hook (another process is never
# shown an input context). The text boxes keep theirs, so the windows that
# have none do not merely show that Wine gave out none.
case_input_contexts() {
    local dir=$1
    put_menu_file 1 A >"$dir/VYRrun.shi"
    cp "$PLAYER_EXE" "$dir/VYRrun.exe"
    player_start "$dir"
    start_up_boxes "$PLAYER_JOB" "$MENU_TITLE"
    check "the menu window has no input context" "window: none" "$(input_contexts "$MENU_TITLE")"
    wizard_start "$dir/wizard"
    check "the wizard: none for its window and the hotkey box (11); the text boxes (5, 7) and the font box (1001) keep theirs" \
        "window: none
edit 1001: context
edit 5: context
edit 7: context
edit 11: none" "$(input_contexts "$WIZARD_CAPTION")"
}

# screen_reader [do N]: the menu's children as another process reads them
# (tests/e2e/screen_reader.cpp), Wine's line ends dropped.
screen_reader() { wine "$SCREEN_READER_EXE" "$@" 2>/dev/null | tr -d '\r'; }

# Item 2's target is missing: its default action brings the message a click
# brings. Roles and states as Active Accessibility numbers them: 12 menu item
# (state 0x100000 focusable, 0x4 focused), 41 static text (0x40 read-only),
# 30 link (0x400000 linked).
case_screen_reader() {
    put_header >"$1/VYRrun.shi"
    put_basic 800 600 "$MENU_TITLE" "VYR软件工作室倾情奉献" 宋体 18 2 >>"$1/VYRrun.shi"
    put_item 1 "安装软件" "" F1 >>"$1/VYRrun.shi"
    put_item 2 "说明" "\\没有.txt" F2 >>"$1/VYRrun.shi"
    cp "$PLAYER_EXE" "$1/"
    player_start "$1"
    need_window "$MENU_TITLE" "$1" "the menu opens"
    check "the menu as a screen reader reads it" "$(printf '%s\n' \
        $'41\t64\t测试菜单\t(none)' \
        $'41\t64\tVYR软件工作室倾情奉献\t(none)' \
        $'12\t1048576\t【F1】 安装软件\t打开' \
        $'12\t1048576\t【F2】 说明\t打开' \
        $'30\t4194304\tvyr.example\t打开' \
        'focus 0')" "$(screen_reader)"
    vyrdrive key "$MENU_TITLE" TAB >/dev/null
    vyrdrive key "$MENU_TITLE" TAB >/dev/null
    check "after Tab twice, the second entry has the focus" $'12\t1048580\t【F2】 说明\t打开\nfocus 4' \
        "$(screen_reader | sed -n '4p;$p')"
    check "item 2's default action is carried out" "default action done" "$(screen_reader do 4 | tail -n 1)"
    box=$(vyrdrive msgbox-ok "$PATIENCE_MS" "$BOX_CAPTION" || true)
    check "and brings the message a click on it brings" "菜单路径指向有误！文件打开失败！" "${box#*$'\n'}"
    vyrdrive key "$MENU_TITLE" ESCAPE >/dev/null
    check "Esc still closes the menu" 0 "$(program_exit_code "$PLAYER_JOB")"
}
