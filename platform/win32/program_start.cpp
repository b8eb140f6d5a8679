// Where the programs start. The C runtime's start-up code would parse a
// command line the programs do not take, set up thread-local storage and
// handlers for signals they never raise, and look on the disc for a runtime
// library they do not need. The programs start here instead, under the name
// the linker looks for, and do by hand the little of it they still need.

#include <windows.h>

#include "platform/win32/double_precision.h"

extern "C" {

// The linker lists the static constructors between a -1 and a 0.
extern void (*__CTOR_LIST__[])();

// Static objects are not destroyed at exit: the process ends with its last
// window, nothing is written then, and Windows takes the memory back.
int atexit(void (*)()) { return 0; }

[[noreturn]] void WinMainCRTStartup() {
    // The x87 unit reset, then set to round as doubles do.
    __asm__ volatile("fninit");
    computeInDoublePrecision();
    // Last to first, in the runtime's order.
    int count = 0;
    while (__CTOR_LIST__[count + 1]) ++count;
    for (; count > 0; --count) __CTOR_LIST__[count]();
    ExitProcess(static_cast<UINT>(wWinMain(GetModuleHandleW(nullptr), nullptr, const_cast<PWSTR>(L""), SW_SHOWDEFAULT)));
}

}  // extern "C"
