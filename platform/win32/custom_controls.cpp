#include "platform/win32/custom_controls.h"

#include <oleacc.h>

#include <string>
#include <vector>

#include "platform/win32/board_picture.h"
#include "platform/win32/board_pointer.h"
#include "platform/win32/display_scale.h"
#include "platform/win32/fonts.h"
#include "platform/win32/gbk.h"
#include "platform/win32/smooth_scale.h"
#include "platform/win32/window_state.h"

namespace platform::win32 {
namespace {

const wchar_t transparentLabelClass[] = L"VYRTransparentLabel";
const wchar_t drawingBoardClass[] = L"VYRDrawingBoard";

HCURSOR cursorFor(Pointer pointer) {
    if (pointer == Pointer::Hand) return LoadCursorW(nullptr, IDC_HAND);
    if (pointer == Pointer::Board)
        if (HCURSOR own = loadBoardPointer()) return own;
    return LoadCursorW(nullptr, IDC_ARROW);
}

HFONT fontFor(const FontSpec& font) {
    if (!font.face) return guiFont();
    return createFont(font.face, font.height, font.weight, font.gb2312);
}

// Each control's own pointer, whatever its class says.
bool setPointer(LPARAM hitTest, HCURSOR cursor) {
    if (LOWORD(hitTest) != HTCLIENT) return false;
    SetCursor(cursor);
    return true;
}

RECT placeInParent(HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// ---- Transparent label

struct Label {
    ControlSpec design;
    HFONT font;
    HCURSOR cursor;
};

// What lies behind a label: the window's background and then, lowest first,
// the controls beneath it, each asked to print itself there.
void paintBehind(HWND label, HDC dc, const RECT& area) {
    HWND parent = GetParent(label);
    FillRect(dc, &area, reinterpret_cast<HBRUSH>(GetClassLongPtrW(parent, GCLP_HBRBACKGROUND)));
    const RECT labelPlace = placeInParent(label);
    for (HWND below = GetWindow(label, GW_HWNDLAST); below && below != label; below = GetWindow(below, GW_HWNDPREV)) {
        const RECT place = placeInParent(below);
        RECT overlap;
        if (!IsWindowVisible(below) || !IntersectRect(&overlap, &place, &labelPlace)) continue;
        POINT origin;
        SetViewportOrgEx(dc, place.left - labelPlace.left, place.top - labelPlace.top, &origin);
        SendMessageW(below, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
    }
}

void paintLabelText(HWND window, const Label& label, HDC dc, RECT area) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int length = GetWindowTextW(window, &text[0], static_cast<int>(text.size()));
    const UINT align = label.design.align == Align::Left ? DT_LEFT : label.design.align == Align::Right ? DT_RIGHT : DT_CENTER;
    const UINT format = align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    SelectObject(dc, label.font);
    SetBkMode(dc, TRANSPARENT);
    if (label.design.shadow) {
        RECT shadow = area;
        OffsetRect(&shadow, device(2), device(2));
        SetTextColor(dc, RGB(0, 0, 0));
        DrawTextW(dc, text.c_str(), length, &shadow, format);
    }
    SetTextColor(dc, label.design.textColour);
    DrawTextW(dc, text.c_str(), length, &area, format);
}

// Composed off screen, so that the text never flickers over its background.
void paintLabel(HWND window, const Label& label) {
    PAINTSTRUCT paint;
    HDC screen = BeginPaint(window, &paint);
    RECT area;
    GetClientRect(window, &area);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP picture = CreateCompatibleBitmap(screen, area.right, area.bottom);
    HGDIOBJ previous = SelectObject(dc, picture);
    paintBehind(window, dc, area);
    paintLabelText(window, label, dc, area);
    BitBlt(screen, 0, 0, area.right, area.bottom, dc, 0, 0, SRCCOPY);
    SelectObject(dc, previous);
    DeleteObject(picture);
    DeleteDC(dc);
    EndPaint(window, &paint);
}

LRESULT CALLBACK transparentLabelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* label = reinterpret_cast<Label*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_PAINT:
            paintLabel(window, *label);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_SETCURSOR:
            if (setPointer(lParam, label->cursor)) return TRUE;
            break;
        case WM_SETTEXT: {
            const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
            InvalidateRect(window, nullptr, FALSE);
            return result;
        }
        case WM_NCDESTROY:
            if (label) {
                if (label->design.font.face) DeleteObject(label->font);
                delete label;
            }
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// ---- Drawing board

// What was drawn on a board, in logical pixels, kept to be drawn again at
// another scale.
struct Drawing {
    enum Kind { Font, Box, Words } kind;
    int left, top, right, bottom;  // a text's position is left, top; a font's size in points is left
    Text text;                     // the text drawn, or the font's face
};

// The board's image: kept in a bitmap at least as large as the board and
// its picture, over the picture, and copied to the screen whenever the board
// is painted.
struct Board {
    HDC dc;
    HBITMAP image;
    int imageWidth, imageHeight;
    HGDIOBJ firstImage;
    HFONT font;
    FontSpec fontSpec;
    const BoardStyle* style;
    HCURSOR cursor;
    std::vector<Drawing> drawings;
    Area mark;  // logical pixels; shown over the image, never drawn into it
};

Board* boardOf(HWND window) { return reinterpret_cast<Board*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }

int atLeast(int value, int least) { return value < least ? least : value; }

// Device pixels, rows from the top, 4 bytes a pixel, the picture tiled over
// it. At another scale than 96 DPI the picture is made at its logical size
// and scaled smoothly: the same picture at every scale.
HBITMAP makeBoardImage(int width, int height) {
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP image = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!image) return nullptr;
    const int dpi = theProgramWindow().dpi;
    if (dpi == logicalDpi) {
        paintBoardImage(static_cast<std::uint32_t*>(bits), width, height);
        return image;
    }
    const int pictureWidth = atLeast(toLogical(width, dpi) + 2, boardPictureWidth);
    const int pictureHeight = atLeast(toLogical(height, dpi) + 2, boardPictureHeight);
    std::vector<std::uint32_t> picture(static_cast<size_t>(pictureWidth) * static_cast<size_t>(pictureHeight));
    paintBoardImage(picture.data(), pictureWidth, pictureHeight);
    scaleSmoothly(picture.data(), pictureWidth, pictureHeight, static_cast<std::uint32_t*>(bits), width, height, dpi);
    return image;
}

// The focus mark: a white outline 2 pixels wide inside its area.
void drawMark(HDC target, const Area& mark) {
    if (mark.right <= mark.left) return;
    HGDIOBJ pen = SelectObject(target, CreatePen(PS_INSIDEFRAME, device(2), RGB(255, 255, 255)));
    HGDIOBJ brush = SelectObject(target, GetStockObject(NULL_BRUSH));
    Rectangle(target, device(mark.left), device(mark.top), device(mark.right), device(mark.bottom));
    SelectObject(target, brush);
    DeleteObject(SelectObject(target, pen));
}

void copyImage(HWND window, HDC target) {
    RECT area;
    GetClientRect(window, &area);
    const Board* board = boardOf(window);
    BitBlt(target, 0, 0, area.right, area.bottom, board->dc, 0, 0, SRCCOPY);
    drawMark(target, board->mark);
}

// A board made larger than its image gets a larger one: the picture again,
// with what was drawn so far copied over it.
void growImage(Board& board, int width, int height) {
    if (width <= board.imageWidth && height <= board.imageHeight) return;
    width = atLeast(width, board.imageWidth);
    height = atLeast(height, board.imageHeight);
    HBITMAP image = makeBoardImage(width, height);
    if (!image) return;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ first = SelectObject(dc, image);
    BitBlt(dc, 0, 0, board.imageWidth, board.imageHeight, board.dc, 0, 0, SRCCOPY);
    SelectObject(dc, first);
    DeleteDC(dc);
    SelectObject(board.dc, image);
    DeleteObject(board.image);
    board.image = image;
    board.imageWidth = width;
    board.imageHeight = height;
}

// The board's pen at the window's scale, in place of the one it had.
void selectPen(Board& board) {
    if (board.style)
        DeleteObject(SelectObject(board.dc, CreatePen(PS_SOLID, device(board.style->penWidth), board.style->pen)));
}

void perform(Board& board, const Drawing& drawing) {
    switch (drawing.kind) {
        case Drawing::Font: {
            HFONT font = createFont(drawing.text, pointsToPixels(drawing.left), board.fontSpec.weight,
                                    board.fontSpec.gb2312);
            SelectObject(board.dc, font);
            DeleteObject(board.font);
            board.font = font;
            break;
        }
        case Drawing::Box:
            RoundRect(board.dc, device(drawing.left), device(drawing.top), device(drawing.right),
                      device(drawing.bottom), device(10), device(10));
            break;
        case Drawing::Words: {
            const std::wstring wide = toWide(drawing.text);
            TextOutW(board.dc, device(drawing.left), device(drawing.top), wide.c_str(), static_cast<int>(wide.size()));
            break;
        }
    }
}

void draw(HWND window, Drawing drawing) {
    Board& board = *boardOf(window);
    perform(board, drawing);
    board.drawings.push_back(std::move(drawing));
    InvalidateRect(window, nullptr, FALSE);
}

void releaseBoard(Board* board) {
    DeleteObject(SelectObject(board->dc, GetStockObject(BLACK_PEN)));
    DeleteObject(SelectObject(board->dc, GetStockObject(WHITE_BRUSH)));
    SelectObject(board->dc, board->firstImage);
    DeleteObject(board->image);
    DeleteObject(board->font);
    DeleteDC(board->dc);
    delete board;
}

LRESULT CALLBACK drawingBoardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Board* board = boardOf(window);
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            copyImage(window, BeginPaint(window, &paint));
            EndPaint(window, &paint);
            return 0;
        }
        case WM_PRINTCLIENT:
            copyImage(window, reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_SETCURSOR:
            if (setPointer(lParam, board->cursor)) return TRUE;
            break;
        case WM_SIZE:
            // Also sent while the board is created, before it has its record.
            if (board) growImage(*board, LOWORD(lParam), HIWORD(lParam));
            break;
        case WM_NCDESTROY:
            if (board) releaseBoard(board);
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void registerClass(const wchar_t* name, WNDPROC procedure) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = name;
    RegisterClassW(&windowClass);
}

HWND createChild(const wchar_t* className, HWND parent, const ControlSpec& design, DWORD style) {
    return CreateWindowExW(0, className, toWide(design.text ? design.text : "").c_str(),
                           WS_CHILD | style | (design.shown ? WS_VISIBLE : 0), device(design.left), device(design.top),
                           device(design.width), device(design.height), parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(design.id)),
                           GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

HWND createTransparentLabel(HWND parent, const ControlSpec& design) {
    registerClass(transparentLabelClass, transparentLabelProc);
    HWND label = createChild(transparentLabelClass, parent, design, 0);
    // A later control goes beneath the earlier ones; a label that shows only
    // its text lies over whatever it overlaps, and takes the clicks there.
    SetWindowPos(label, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowLongPtrW(label, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(new Label{design, fontFor(design.font), cursorFor(design.pointer)}));
    return label;
}

HWND createDrawingBoard(HWND parent, const ControlSpec& design) {
    registerClass(drawingBoardClass, drawingBoardProc);
    // The board is the ground: what overlaps it lies above it and stays
    // visible and clickable, and the board does not paint over it.
    HWND window = createChild(drawingBoardClass, parent, design, WS_CLIPSIBLINGS);
    SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // As large as the board and its picture for now, grown with the board:
    // a screen's worth, painted before the window shows, would slow the start
    // on a large screen for pixels that a smaller menu never shows.
    const int width = device(atLeast(design.width, boardPictureWidth)),
              height = device(atLeast(design.height, boardPictureHeight));
    auto* board = new Board{CreateCompatibleDC(nullptr), makeBoardImage(width, height), width, height, nullptr,
                            fontFor(design.font), design.font, design.board, cursorFor(design.pointer), {}, {}};
    board->firstImage = SelectObject(board->dc, board->image);
    selectPen(*board);
    if (design.board) {
        SelectObject(board->dc, CreateSolidBrush(design.board->brush));
        SetTextColor(board->dc, design.board->text);
    }
    SetBkMode(board->dc, TRANSPARENT);
    SelectObject(board->dc, board->font);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(board));
    return window;
}

void setBoardFont(HWND window, const Text& face, int points) { draw(window, {Drawing::Font, points, 0, 0, 0, face}); }

void drawBoardRoundedBox(HWND window, int left, int top, int right, int bottom) {
    draw(window, {Drawing::Box, left, top, right, bottom, {}});
}

void drawBoardText(HWND window, int x, int y, const Text& text) { draw(window, {Drawing::Words, x, y, 0, 0, text}); }

void describeTransparentLabel(HWND window, std::vector<AccessiblePart>& parts) {
    const auto* label = reinterpret_cast<const Label*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, &text[0], static_cast<int>(text.size()))));
    RECT area;
    GetClientRect(window, &area);
    parts.push_back({window, label->design.pointer == Pointer::Hand ? ROLE_SYSTEM_LINK : ROLE_SYSTEM_STATICTEXT,
                     text, area});
}

void describeDrawingBoard(HWND window, std::vector<AccessiblePart>& parts) {
    const Board& board = *boardOf(window);
    for (const Drawing& box : board.drawings) {
        if (box.kind != Drawing::Box) continue;
        AccessiblePart part = {window, ROLE_SYSTEM_MENUITEM, L"",
                               {device(box.left), device(box.top), device(box.right), device(box.bottom)}};
        for (const Drawing& words : board.drawings)
            if (words.kind == Drawing::Words && words.left >= box.left && words.left < box.right &&
                words.top >= box.top && words.top < box.bottom)
                part.name += toWide(words.text);
        parts.push_back(part);
    }
}

bool focusMarkCentre(HWND window, POINT& centre) {
    const Area& mark = boardOf(window)->mark;
    centre = {device((mark.left + mark.right) / 2), device((mark.top + mark.bottom) / 2)};
    return mark.right > mark.left;
}

void setBoardFocusMark(HWND window, const Area& mark) {
    boardOf(window)->mark = mark;
    InvalidateRect(window, nullptr, FALSE);
}

Area boardFocusMark(HWND window) { return boardOf(window)->mark; }

void rescaleTransparentLabel(HWND window) {
    auto* label = reinterpret_cast<Label*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (label->design.font.face) DeleteObject(label->font);
    label->font = fontFor(label->design.font);
    InvalidateRect(window, nullptr, FALSE);
}

// The picture made again at the new scale, and on it, again, all that was
// drawn.
void rescaleDrawingBoard(HWND window) {
    Board& board = *boardOf(window);
    RECT area;
    GetClientRect(window, &area);
    const int width = atLeast(area.right, device(boardPictureWidth)),
              height = atLeast(area.bottom, device(boardPictureHeight));
    HBITMAP image = makeBoardImage(width, height);
    if (!image) return;
    SelectObject(board.dc, image);
    DeleteObject(board.image);
    board.image = image;
    board.imageWidth = width;
    board.imageHeight = height;
    selectPen(board);
    HFONT font = fontFor(board.fontSpec);
    SelectObject(board.dc, font);
    DeleteObject(board.font);
    board.font = font;
    for (const Drawing& drawing : board.drawings) perform(board, drawing);
    InvalidateRect(window, nullptr, FALSE);
}

}  // namespace platform::win32
