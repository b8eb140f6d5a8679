// Times key presses in a running menu player, from another process under
// Wine: each press is sent to the player's window and comes back when its
// handler has run (the settings file read and converted, every hotkey
// compared, and for a match the entry's file looked up and handed to the
// shell). An empty message sent the same way, in turn with the presses, is
// the round trip between the two processes; the figures of the presses leave
// it out.
//
//   key_press_timer PRESSES KEY...
//
// KEY is a character ("Q") or a virtual-key code in decimal ("112" for F1).
// Prints a line "round-trip MEDIAN SLOWEST", then a line "KEY MEDIAN SLOWEST"
// per key, in milliseconds.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double nowMs() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

double timedSend(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const double start = nowMs();
    SendMessageW(window, message, wParam, lParam);
    return nowMs() - start;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: key_press_timer PRESSES KEY...\n");
        return 2;
    }
    const int presses = _wtoi(argv[1]);
    HWND player = FindWindowW(L"VYRWindow", nullptr);
    if (!player || presses < 1) {
        std::fprintf(stderr, "key_press_timer: no player window\n");
        return 1;
    }
    std::vector<double> roundTrips;
    std::vector<std::vector<double>> keyTimes(static_cast<size_t>(argc - 2));
    for (int press = 0; press < presses; ++press)
        for (int k = 2; k < argc; ++k) {
            const std::wstring key = argv[k];
            const UINT code = key.size() == 1 ? static_cast<UINT>(key[0]) : static_cast<UINT>(_wtoi(key.c_str()));
            roundTrips.push_back(timedSend(player, WM_NULL, 0, 0));
            const LPARAM keyData = 1 | static_cast<LPARAM>(MapVirtualKeyW(code, MAPVK_VK_TO_VSC)) << 16;
            keyTimes[static_cast<size_t>(k - 2)].push_back(timedSend(player, WM_KEYDOWN, code, keyData));
            if (!IsWindow(player)) {
                std::fprintf(stderr, "key_press_timer: the player ended\n");
                return 1;
            }
        }
    const double roundTrip = median(roundTrips);
    std::printf("round-trip %.4f %.4f\n", roundTrip, *std::max_element(roundTrips.begin(), roundTrips.end()));
    for (int k = 2; k < argc; ++k) {
        const std::vector<double>& times = keyTimes[static_cast<size_t>(k - 2)];
        std::printf("%ls %.4f %.4f\n", argv[k], median(times) - roundTrip,
                    *std::max_element(times.begin(), times.end()) - roundTrip);
    }
    return 0;
}
