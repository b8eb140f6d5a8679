#include "platform/win32/fonts.h"

#include "platform/win32/display_scale.h"
#include "platform/win32/gbk.h"
#include "platform/win32/window_state.h"

namespace platform::win32 {

namespace {
// The system's font for controls made for a window whose scale is not the
// system's, where the stock font itself serves; one, for the window's scale.
HFONT scaledGuiFont = nullptr;
int scaledGuiFontDpi = 0;
}  // namespace

HFONT createFont(const Text& face, int characterHeight, int weight, bool gb2312) {
    // A negative height asks for the character height, not the cell height.
    return CreateFontW(-device(characterHeight), 0, 0, 0, weight, FALSE, FALSE, FALSE,
                       gb2312 ? GB2312_CHARSET : DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, DEFAULT_PITCH, toWide(face).c_str());
}

// Logical pixels: a point is 1/72 inch, a logical pixel 1/96.
int pointsToPixels(int points) { return MulDiv(points, logicalDpi, 72); }

HFONT guiFont() {
    const HFONT stock = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    // The stock font is made for the system's scale.
    const int dpi = theProgramWindow().dpi, systemDpi = dpiOf(nullptr);
    if (dpi == systemDpi) return stock;
    if (dpi == scaledGuiFontDpi) return scaledGuiFont;
    // The controls that had the previous one are given this one.
    if (scaledGuiFont) DeleteObject(scaledGuiFont);
    LOGFONTW look;
    GetObjectW(stock, sizeof look, &look);
    look.lfHeight = MulDiv(look.lfHeight, dpi, systemDpi);
    scaledGuiFont = CreateFontIndirectW(&look);
    scaledGuiFontDpi = dpi;
    return scaledGuiFont;
}

void applyControlFont(Control& control) {
    const HFONT font = createFont(control.face, control.font.height, control.font.weight, control.font.gb2312);
    SendMessageW(control.handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    if (control.ownFont) DeleteObject(control.ownFont);
    control.ownFont = font;
}

}  // namespace platform::win32
