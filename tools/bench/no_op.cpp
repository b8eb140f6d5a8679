// A program that ends as soon as it starts: what the benchmark's menu entry
// opens, so that the shell's open costs no more than starting a process.

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return 0; }
