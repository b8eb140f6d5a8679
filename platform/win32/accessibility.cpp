#include "platform/win32/accessibility.h"

#include <oleacc.h>

#include <string>
#include <vector>

#include "platform/win32/custom_controls.h"
#include "platform/win32/system_library.h"
#include "platform/win32/window_state.h"

namespace platform::win32 {
namespace {

// Taken from the system's libraries when a reader first asks: linked, they
// would be loaded at every start.
using AllocString = BSTR(WINAPI*)(const OLECHAR*);
AllocString allocString = nullptr;

template <typename Function>
Function systemFunction(const wchar_t* library, const char* name) {
    const HMODULE module = loadSystemLibrary(library);
    return reinterpret_cast<Function>(reinterpret_cast<void*>(module ? GetProcAddress(module, name) : nullptr));
}

// The window's parts, in the order of its controls: child 1 is the first.
std::vector<AccessiblePart> partsOf(const Window& window) {
    std::vector<AccessiblePart> parts;
    for (const Control& control : window.controls) {
        if (!IsWindowVisible(control.handle)) continue;
        if (control.kind == ControlKind::TransparentLabel) describeTransparentLabel(control.handle, parts);
        if (control.kind == ControlKind::DrawingBoard) describeDrawingBoard(control.handle, parts);
    }
    return parts;
}

bool hasBoard(const Window& window) {
    for (const Control& control : window.controls)
        if (control.kind == ControlKind::DrawingBoard) return true;
    return false;
}

// The child that a board's focus mark is around; 0 for none.
LONG focusedChild(const std::vector<AccessiblePart>& parts) {
    for (size_t i = 0; i < parts.size(); ++i) {
        POINT centre;
        if (parts[i].role == ROLE_SYSTEM_MENUITEM && focusMarkCentre(parts[i].control, centre) &&
            PtInRect(&parts[i].place, centre))
            return static_cast<LONG>(i + 1);
    }
    return 0;
}

HRESULT giveText(const std::wstring& text, BSTR* out) {
    *out = allocString(text.c_str());
    return *out ? S_OK : E_OUTOFMEMORY;
}

void setChild(VARIANT* variant, LONG child) {
    variant->vt = child ? VT_I4 : VT_EMPTY;
    variant->lVal = child;
}

// The client area of the window: the parts as its children, which have no
// objects of their own.
class ClientArea final : public IAccessible {
public:
    ClientArea(HWND window) : window_(window), parts_(partsOf(theProgramWindow())) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        *object = id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible) ? this : nullptr;
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    // Not for scripts.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        *parent = nullptr;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        *count = static_cast<long>(parts_.size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        *object = nullptr;
        return part(child) ? S_FALSE : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        *name = nullptr;
        if (const AccessiblePart* p = part(child)) return giveText(p->name, name);
        if (!isSelf(child)) return E_INVALIDARG;
        std::wstring caption(static_cast<size_t>(GetWindowTextLengthW(window_)) + 1, L'\0');
        caption.resize(static_cast<size_t>(GetWindowTextW(window_, &caption[0], static_cast<int>(caption.size()))));
        return giveText(caption, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        *value = nullptr;
        const AccessiblePart* p = part(child);
        // A link's value is where it leads: the address it shows.
        return p && p->role == ROLE_SYSTEM_LINK ? giveText(p->name, value) : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR* text) override { return nothing(text); }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        const AccessiblePart* p = part(child);
        if (!p && !isSelf(child)) return E_INVALIDARG;
        role->vt = VT_I4;
        role->lVal = p ? p->role : ROLE_SYSTEM_CLIENT;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        const AccessiblePart* p = part(child);
        if (!p && !isSelf(child)) return E_INVALIDARG;
        state->vt = VT_I4;
        state->lVal = 0;
        if (p && p->role == ROLE_SYSTEM_STATICTEXT) state->lVal = STATE_SYSTEM_READONLY;
        if (p && p->role == ROLE_SYSTEM_LINK) state->lVal = STATE_SYSTEM_LINKED;
        if (p && p->role == ROLE_SYSTEM_MENUITEM)
            state->lVal = STATE_SYSTEM_FOCUSABLE | (child.lVal == focusedChild(parts_) ? STATE_SYSTEM_FOCUSED : 0);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* text) override { return nothing(text); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
        *topic = 0;
        return nothing(file);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* text) override { return nothing(text); }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        setChild(child, focusedChild(parts_));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        setChild(children, 0);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        *action = nullptr;
        const AccessiblePart* p = part(child);
        return p && p->role != ROLE_SYSTEM_STATICTEXT ? giveText(L"打开", action) : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
        const AccessiblePart* p = part(child);
        if (!p && !isSelf(child)) return E_INVALIDARG;
        RECT place;
        GetClientRect(window_, &place);
        if (p) place = p->place;
        MapWindowPoints(p ? p->control : window_, nullptr, reinterpret_cast<POINT*>(&place), 2);
        *left = place.left;
        *top = place.top;
        *width = place.right - place.left;
        *height = place.bottom - place.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long, VARIANT, VARIANT* end) override {
        setChild(end, 0);
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        for (size_t i = parts_.size(); i-- > 0;) {
            POINT point = {x, y};
            ScreenToClient(parts_[i].control, &point);
            if (PtInRect(&parts_[i].place, point)) {
                setChild(child, static_cast<LONG>(i + 1));
                return S_OK;
            }
        }
        RECT area;
        GetClientRect(window_, &area);
        POINT point = {x, y};
        ScreenToClient(window_, &point);
        if (!PtInRect(&area, point)) {
            setChild(child, 0);
            return S_FALSE;
        }
        child->vt = VT_I4;
        child->lVal = CHILDID_SELF;
        return S_OK;
    }
    // A click on the part's centre, posted as the mouse posts it: the reader
    // goes on at once, and the handler runs as for a user's click.
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        const AccessiblePart* p = part(child);
        if (!p || p->role == ROLE_SYSTEM_STATICTEXT) return DISP_E_MEMBERNOTFOUND;
        const LPARAM centre = MAKELPARAM((p->place.left + p->place.right) / 2, (p->place.top + p->place.bottom) / 2);
        PostMessageW(p->control, WM_LBUTTONDOWN, MK_LBUTTON, centre);
        PostMessageW(p->control, WM_LBUTTONUP, 0, centre);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    static bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }
    const AccessiblePart* part(const VARIANT& child) const {
        if (child.vt != VT_I4 || child.lVal < 1 || child.lVal > static_cast<LONG>(parts_.size())) return nullptr;
        return &parts_[static_cast<size_t>(child.lVal - 1)];
    }
    static HRESULT nothing(BSTR* text) {
        *text = nullptr;
        return S_FALSE;
    }

    ULONG references_ = 1;
    HWND window_;
    std::vector<AccessiblePart> parts_;
};

}  // namespace

LRESULT answerAccessibility(HWND window, WPARAM flags, LPARAM objectId) {
    if (static_cast<LONG>(objectId) != OBJID_CLIENT || !hasBoard(theProgramWindow())) return 0;
    using Answer = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
    const auto answer = systemFunction<Answer>(L"oleacc.dll", "LresultFromObject");
    if (!allocString) allocString = systemFunction<AllocString>(L"oleaut32.dll", "SysAllocString");
    if (!answer || !allocString) return 0;
    auto* area = new ClientArea(window);
    const LRESULT result = answer(__uuidof(IAccessible), flags, area);
    area->Release();
    return result;
}

void announceFocus(HWND window) {
    if (const LONG child = focusedChild(partsOf(theProgramWindow())))
        NotifyWinEvent(EVENT_OBJECT_FOCUS, window, OBJID_CLIENT, child);
}

}  // namespace platform::win32
