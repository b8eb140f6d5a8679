#pragma once
// Doubles computed as IEEE double computes them. i686 code does its double
// arithmetic on the x87 unit, which fninit leaves rounding every result to a
// 64-bit significand: a quotient whose exact value is whole, such as
// 347 / 3.47 / 25, can then come out a hair below it and be cut one less,
// depending on which values the optimiser keeps in registers. Rounded to 53
// bits, every operation gives what a double gives. SSE2 arithmetic would do
// the same, but not on the processors without SSE2 that Windows 7 and
// earlier still run on.
inline void computeInDoublePrecision() {
    const unsigned short controlWord = 0x027F;  // every exception masked, round to nearest, 53-bit significand
    __asm__ volatile("fldcw %0" : : "m"(controlWord));
}
