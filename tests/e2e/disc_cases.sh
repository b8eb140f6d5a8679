# shellcheck shell=bash
# The disc: drive E: of the suite's prefix is a CD-ROM drive whose disc is the
# folder DISC_DIR. A case burns what it needs onto it and starts the programs
# from it as autoplay, or a user's double click, starts them: by their path
# on E:, in the folder E:\.

# disc_drive_mapped: E: leads to DISC_DIR and is typed as a CD-ROM drive.
disc_drive_mapped() {
    [[ $(readlink "$WINEPREFIX/dosdevices/e:") == "$DISC_DIR" ]] &&
        grep -qxF '"e:"="cdrom"' "$WINEPREFIX/system.reg"
}

# map_disc_drive: makes it so. Wine's mount manager, a 64-bit service, reads
# the drive types from the 64-bit view of the registry when it starts: the
# prefix's services have to start again before the type counts.
map_disc_drive() {
    ln -sfn "$DISC_DIR" "$WINEPREFIX/dosdevices/e:"
    wine reg add 'HKLM\Software\Wine\Drives' /v e: /d cdrom /f /reg:64 >/dev/null 2>&1
}

# burn DIR: the disc becomes a copy of DIR, its files and folders read-only as
# a disc shows them. The suite runs as root, whom no mode stops: the cases
# check instead that nothing on the disc changes.
burn() {
    chmod -R u+w "$DISC_DIR"
    find "$DISC_DIR" -mindepth 1 -delete
    cp -r "$1/." "$DISC_DIR/"
    find "$DISC_DIR" -type d -exec chmod 555 {} +
    find "$DISC_DIR" -type f -exec chmod 444 {} +
}

# disc_tree: every name on the disc with its mode, and every file's checksum.
disc_tree() {
    (cd "$DISC_DIR" && find . -printf '%m %p\n' | LC_ALL=C sort && find . -type f -exec md5sum {} + | LC_ALL=C sort)
}

# start_from_disc NAME: starts E:\NAME in the folder E:\; prints its Windows pid.
start_from_disc() { vyrdrive run "E:\\$1"; }

# autoplay_start MARKS: starts what autorun.inf at the disc's root names, as
# autoplay does, the marker programs it opens leaving their marks in MARKS;
# its Windows pid in DISC_PID. No message box comes up at start-up.
autoplay_start() {
    mkdir -p "$1"
    export VYR_MARKER_DIR
    VYR_MARKER_DIR=$(winpath "$1")
    DISC_PID=$(start_from_disc "$(sed -n 's/^OPEN=//p' "$DISC_DIR/autorun.inf" | tr -d '\r')")
    check "no message box at start-up" "" "$(message_boxes - "$DISC_TITLE")"
}

# exit_code_after PID COMMAND...: runs the driver COMMAND (the click or key
# that ends the program started from the disc) with the process held open,
# then prints its exit code once it has ended. A wait begun after the command
# could find a program that ended quickly already gone.
exit_code_after() {
    local pid=$1
    shift
    vyrdrive expect-exit "$pid" "$PATIENCE_MS" "$@" 2>&1 || true
}

# takes_writes FILE: the file is not read-only (Wine shows the read-only
# attribute as a mode without write permission).
takes_writes() { (( 8#$(stat -c %a "$1") & 8#200 )); }

# file_browser_opens CAPTION TARGET: a file-browser window captioned CAPTION
# comes up, and the program behind it (Wine's explorer.exe) was started on
# TARGET. The window is closed again.
file_browser_opens() {
    local hwnd="" end status=0
    end=$(( $(_wh_now_ms) + PATIENCE_MS ))
    while [[ -z $hwnd ]] && (( $(_wh_now_ms) < end )); do
        hwnd=$(vyrdrive windows | C=$1 awk -F'\t' '$3 == "ExplorerWClass" && $4 == ENVIRON["C"] { print $1; exit }')
        [[ -n $hwnd ]] || sleep 0.2
    done
    [[ -n $hwnd ]] || { echo "no file browser \"$1\" after $PATIENCE s" >&2; return 1; }
    wine_processes | T="explorer.exe $2" awk -F'\t' \
        '{ sub(/ +$/, "", $2) } substr($2, length($2) - length(ENVIRON["T"]) + 1) == ENVIRON["T"] { found = 1 }
         END { exit !found }' || status=1
    vyrdrive close "$hwnd"
    vyrdrive wait-gone "$hwnd" "$PATIENCE_MS" >/dev/null || status=1
    return "$status"
}

# tools_disc DIR: a disc that holds the wizard and an icon, burnt from DIR.
tools_disc() {
    mkdir -p "$1/icons"
    cp "$WIZARD_EXE" "$1/VYRwizard.exe"
    cp "$E2E_ROOT/assets/player.ico" "$1/icons/disc.ico"
    burn "$1"
}

# The wizard run from a disc, with its output on another drive, takes the disc
# icon from the disc: the copy is an ordinary file, which 取消 removes again.
case_disc_wizard_icon() {
    local dir=$1 out=$1/out pid before
    check "E: is a CD-ROM drive" cdrom "$(vyrdrive drive-type 'E:\')"
    mkdir -p "$out"
    tools_disc "$dir/tools"
    before=$(disc_tree)
    pid=$(start_from_disc VYRwizard.exe)
    need_window "$WIZARD_CAPTION" "$dir" "the wizard's window opens"
    press 确定
    answer 1 "$(winpath "$out")"
    press 下一步
    answer 1 'E:\icons\disc.ico'
    press 下一步
    check_file "the icon chosen on the disc is copied as VYR.ico" "$E2E_ROOT/assets/player.ico" "$out/VYR.ico"
    check_that "VYR.ico is an ordinary file, not read-only as on the disc" takes_writes "$out/VYR.ico"
    check "取消 ends the wizard with exit code 0" 0 "$(exit_code_after "$pid" click "$WIZARD_CAPTION" text:取消)"
    check "取消 removes the four package files, the icon's copy with them" "" "$(folder_names "$out")"
    check "nothing on the disc changed" "$before" "$(disc_tree)"
}

DISC_TITLE="光盘菜单"
# The entries of the menu on the disc, a row each: title | path below the
# package folder (empty: the folder itself) | hotkey
DISC_ITEMS=(
    "安装程序|setup.exe|A"
    "常用工具|tools\\tool.exe|B"
    "说明文档|docs|C"
    "浏览光盘||D"
    "已删除的程序|removed.exe|E"
)

# menu_steps FOLDER COUNT: the wizard from Welcome to its first item: the
# output folder FOLDER (a Windows path), the title DISC_TITLE, COUNT items and
# every other box as it is; the font it offers in FONT.
menu_steps() {
    press 确定
    answer 1 "$1"
    press 下一步    # to IconChoice
    press 下一步    # to WindowSize
    press 下一步    # to MenuTitle
    answer 1 "$DISC_TITLE"
    press 下一步    # to MenuAuthor
    press 下一步    # to MenuFont
    FONT=$(wizard text class:ComboBox)
    press 下一步    # to MenuFontSize
    press 下一步    # to ItemCount
    answer 1 "$2"
    press 下一步
}

# disc_package DIR: the menu made in DIR by the wizard, itself run from a
# disc; DIR holds what the entries open.
disc_package() {
    local out=$1 win n title path key pid
    win=$(winpath "$out")
    mkdir -p "$out/tools" "$out/docs"
    cp "$MARKER_EXE" "$out/setup.exe"
    cp "$MARKER_EXE" "$out/tools/tool.exe"
    cp "$MARKER_EXE" "$out/removed.exe"
    printf 'read me\r\n' >"$out/docs/readme.txt"
    pid=$(start_from_disc VYRwizard.exe)
    need_window "$WIZARD_CAPTION" "$out" "the wizard's window opens"
    menu_steps "$win" ${#DISC_ITEMS[@]}
    for (( n = 1; n <= ${#DISC_ITEMS[@]}; n++ )); do
        IFS='|' read -r title path key <<<"${DISC_ITEMS[n - 1]}"
        answer 1 "$title"
        answer 2 "$win${path:+\\$path}"
        hotkey "$key"
        press 下一步
    done
    check "the entries made: Finished" "预览 完成" "$(wizard text id:14) $(wizard text id:15)"
    check "完成 ends the wizard with exit code 0" 0 "$(exit_code_after "$pid" click "$WIZARD_CAPTION" text:完成)"
}

# A menu made by the wizard from a disc, burnt to the root of a CD and started
# as autoplay starts it: each entry opens its target on the disc.
case_disc_menu() {
    local dir=$1 out=$1/光盘 marks=$1/marks n title path key open pid box before
    check "E: is a CD-ROM drive" cdrom "$(vyrdrive drive-type 'E:\')"
    tools_disc "$dir/tools"
    before=$(disc_tree)
    disc_package "$out"
    check "nothing on the disc with the wizard changed" "$before" "$(disc_tree)"
    { put_header; put_basic 800 600 "$DISC_TITLE" "VYR软件工作室倾情奉献" "$FONT" 18 ${#DISC_ITEMS[@]}
      for (( n = 1; n <= ${#DISC_ITEMS[@]}; n++ )); do
          IFS='|' read -r title path key <<<"${DISC_ITEMS[n - 1]}"
          put_item "$n" "$title" "${path:+\\$path}" "$key"
      done; } >"$dir/expected.shi"
    check_file "the settings file: paths from the package folder on" "$dir/expected.shi" "$out/VYRrun.shi"

    # burnt without the program that the last entry names
    rm "$out/removed.exe"
    burn "$out"
    before=$(disc_tree)
    open=$(sed -n 's/^OPEN=//p' "$DISC_DIR/autorun.inf" | tr -d '\r')
    check "autoplay starts VYRrun.exe at the root" VYRrun.exe "$open"
    autoplay_start "$marks"
    pid=$DISC_PID
    need_window "$DISC_TITLE" "$dir" "the menu window opens"

    vyrdrive key "$DISC_TITLE" A
    check_that "A: the program at the root starts" wait_for_file "$marks/setup.exe.ran" "$PATIENCE"
    vyrdrive key "$DISC_TITLE" B
    check_that "B: the program in a folder starts" wait_for_file "$marks/tool.exe.ran" "$PATIENCE"
    vyrdrive key "$DISC_TITLE" C
    check_that "C: a file browser opens on E:\\docs" file_browser_opens docs 'E:\docs'
    vyrdrive key "$DISC_TITLE" D
    check_that "D, the empty path: a file browser opens on the drive, E:" file_browser_opens " (E:)" 'E:'
    vyrdrive key "$DISC_TITLE" E
    box=$(vyrdrive msgbox-ok "$PATIENCE_MS" "$BOX_CAPTION" || true)
    check "E, a path that names nothing: the message" "菜单路径指向有误！文件打开失败！" "${box#*$'\n'}"
    check "the menu stays" "$DISC_TITLE" "$(vyrdrive -t 0 caption "$DISC_TITLE" 2>&1)"

    check "Esc ends the player with exit code 0" 0 "$(exit_code_after "$pid" key "$DISC_TITLE" ESCAPE)"

    # its own name is the one the disc gives it, whatever it was started as
    pid=$(start_from_disc vyrrun.exe)
    check "started as E:\\vyrrun.exe: no message box" "" "$(message_boxes - "$DISC_TITLE")"
    need_window "$DISC_TITLE" "$dir" "the menu window opens"
    check "Esc ends the player with exit code 0" 0 "$(exit_code_after "$pid" key "$DISC_TITLE" ESCAPE)"
    check "nothing on the disc changed" "$before" "$(disc_tree)"
}

# iso_files ISO DIR: the files of an ISO 9660 image in DIR, named as the disc
# shows them: without the version number ";1" of ISO 9660.
iso_files() {
    local name
    while IFS= read -r name; do
        if [[ $name == *';1' ]]; then
            isoinfo -i "$1" -x "$name" >"$2${name%;1}"
        else
            mkdir -p "$2$name"
        fi
    done < <(isoinfo -f -i "$1")
}

# The same package on an ISO 9660 disc without long names (level 1, neither
# Joliet nor Rock Ridge): every name in upper case. Autoplay starts
# VYRrun.exe, which the file system calls VYRRUN.EXE: the own-name message.
case_disc_iso_names() {
    local dir=$1 package=$E2E_WORK/disc_menu/光盘 open pid ended
    need "the disc menu case has left its package" test -f "$package/VYRrun.shi"
    genisoimage -quiet -o "$dir/disc.iso" "$package"
    mkdir -p "$dir/iso"
    iso_files "$dir/disc.iso" "$dir/iso"
    check "the disc shows short names in upper case" "AUTORUN.INF DOCS SETUP.EXE TOOLS VYR.ICO VYRRUN.EXE VYRRUN.SHI" \
        "$(folder_names "$dir/iso")"
    burn "$dir/iso"
    open=$(sed -n 's/^OPEN=//p' "$DISC_DIR/AUTORUN.INF" | tr -d '\r')
    pid=$(start_from_disc "$open")
    # the box's caption and text, then the exit code of the player, which OK ends
    ended=$(vyrdrive expect-exit "$pid" "$PATIENCE_MS" msgbox-ok "$PATIENCE_MS" "$BOX_CAPTION" || true)
    check "E:\\$open, on the disc VYRRUN.EXE: the own-name message" "主程序文件名错误！请更改为VYRrun.exe！" "$(sed -n 2p <<<"$ended")"
    check "then the player ends with exit code 0" 0 "$(sed -n 3p <<<"$ended")"
}

# image_menu OUT ITEM...: the wizard, started beside OUT, makes a menu of the
# items ("title|Windows path|hotkey") in OUT and stays at Finished.
image_menu() {
    local out=$1 item title path key
    shift
    wizard_start "$(dirname "$out")/wizard"
    menu_steps "$(winpath "$out")" $#
    for item in "$@"; do
        IFS='|' read -r title path key <<<"$item"
        answer 1 "$title"
        answer 2 "$path"
        hotkey "$key"
        press 下一步
    done
    check "the entries made: Finished" "预览 完成" "$(wizard text id:14) $(wizard text id:15)"
}

IMAGE_DIALOG=保存光盘映像

# The wizard's disc image of a folder with subfolders, Chinese names, an empty
# file and an empty folder: extracted by 7z onto the disc behind E:, started
# as autoplay starts it, the menu opens every entry.
case_disc_image() {
    local dir=$1 out=$1/我的光盘 image=$1/我的光盘.iso marks=$1/marks box pid
    mkdir -p "$out/软件/工具" "$out/说明 文档" "$out/空目录"
    cp "$MARKER_EXE" "$out/软件/安装程序.exe"
    cp "$MARKER_EXE" "$out/软件/工具/tool.exe"
    printf 'read me\r\n' >"$out/说明 文档/读我.txt"
    : >"$out/空文件.txt"
    image_menu "$out" "安装程序|$(winpath "$out")\\软件\\安装程序.exe|A" \
        "常用工具|$(winpath "$out")\\软件\\工具\\tool.exe|B" "说明文档|$(winpath "$out")\\说明 文档|C"
    press 制作映像
    need_window "$IMAGE_DIALOG" "$dir" "the save dialog opens"
    check "it proposes the folder's name" "我的光盘.iso" "$(vyrdrive text "$IMAGE_DIALOG" id:1148)"
    vyrdrive click "$IMAGE_DIALOG" text:Save >/dev/null
    box=$(vyrdrive msgbox-ok "$PATIENCE_MS" "$WIZARD_CAPTION" || true)
    check "nothing to report: the image is written" "光盘映像已制作完成：$(winpath "$image")" "${box#*$'\n'}"
    press 完成
    check "完成 ends the wizard with exit code 0" 0 "$(wizard_exit_code)"

    mkdir -p "$dir/extracted"
    check_that "7z extracts the image" 7z x -y -o"$dir/extracted" "$image"
    check_that "every file and folder as in the folder" diff -r "$out" "$dir/extracted"
    burn "$dir/extracted"
    autoplay_start "$marks"
    pid=$DISC_PID
    need_window "$DISC_TITLE" "$dir" "the menu window opens"
    vyrdrive key "$DISC_TITLE" A
    check_that "A: the program with a Chinese name in a folder starts" wait_for_file "$marks/安装程序.exe.ran" "$PATIENCE"
    vyrdrive key "$DISC_TITLE" B
    check_that "B: the program two folders down starts" wait_for_file "$marks/tool.exe.ran" "$PATIENCE"
    vyrdrive key "$DISC_TITLE" C
    check_that "C: a file browser opens on E:\\说明 文档" file_browser_opens "说明 文档" 'E:\说明 文档'
    check "Esc ends the player with exit code 0" 0 "$(exit_code_after "$pid" key "$DISC_TITLE" ESCAPE)"
}

# An entry whose target lies outside the folder: the check's box names it,
# and Cancel goes back without an image.
case_disc_image_check() {
    local dir=$1 out=$1/光盘 box
    mkdir -p "$out"
    cp "$MARKER_EXE" "$out/setup.exe"
    cp "$MARKER_EXE" "$dir/outside.exe"
    image_menu "$out" "安装|$(winpath "$out")\\setup.exe|A" "外面的程序|$(winpath "$dir")\\outside.exe|B"
    press 制作映像
    need_window "$IMAGE_DIALOG" "$dir" "the save dialog opens"
    vyrdrive click "$IMAGE_DIALOG" text:Save >/dev/null
    vyrdrive msgbox "$PATIENCE_MS" "$WIZARD_CAPTION" >/dev/null 2>&1 || true
    [[ -z ${E2E_SHOTS:-} ]] || wine_harness_screenshot "$E2E_SHOTS/wizard-image-check.png"
    box=$(vyrdrive msgbox-click id:2 "$PATIENCE_MS" "$WIZARD_CAPTION" || true)
    check "the check names entry 2" "刻录后的光盘会有以下问题：
第2个菜单没有路径（它的目标不在该目录中），光盘上它将打开光盘的根目录。

单击“确定”仍然制作映像，单击“取消”返回。" "${box#*$'\n'}"
    check "Cancel: no image" "" "$(ls "$dir"/*.iso 2>/dev/null)"
    press 完成
    check "完成 ends the wizard with exit code 0" 0 "$(wizard_exit_code)"
}
