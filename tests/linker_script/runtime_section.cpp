// A program of one empty function and, when SECTION is defined, a number in
// that section: linked by the programs' linker script, which must refuse it.
extern "C" void entry() {}
#ifdef SECTION
__attribute__((section(SECTION), used)) int inRuntimeSection = 1;
#endif
