#pragma once
// The key code a key event delivers, shared by the backends.

namespace platform {

// The low byte of a virtual-key code, the numeric keypad folded onto the
// main keyboard: keypad digits onto "0" to "9", keypad minus, point and
// divide onto the keys coded 189, 190 and 191.
constexpr int keyCodeOf(unsigned virtualKey) {
    const int code = static_cast<int>(virtualKey & 0xFF);
    const int keypadZero = 96, keypadMinus = 109, keypadDivide = 111, minusKey = 189;
    if (code >= keypadZero && code <= keypadZero + 9) return code - keypadZero + '0';
    if (code >= keypadMinus && code <= keypadDivide) return code - keypadMinus + minusKey;
    return code;
}

}  // namespace platform
