/* The sections of the Windows programs. Every section starts on a 512-byte
   boundary in the file, so each costs half of that in padding on average,
   and with at most three sections the headers take 512 bytes instead of
   1024. Code and read-only data share one section; the written data and the
   zeroed data follow the import tables, which the loader writes as well, in
   the section ld finds the import directory by (its name, .idata); then the
   resources, and the relocations of a program that has them. Nothing
   unwinds and there is no C runtime, so the sections only it reads must be
   empty (asserted below). */
/* GNU ld 2.40 crashes when, with a script of its own, link-time optimisation
   brings in a member of libgcc that nothing needed before: the stack probe
   of functions with more than a page of locals. It comes in beforehand. */
EXTERN(___chkstk_ms)

SECTIONS
{
  . = SIZEOF_HEADERS;
  . = ALIGN(__section_alignment__);
  .text __image_base__ + (__section_alignment__ < 0x1000 ? . : __section_alignment__) :
  {
    *(.text) *(SORT(.text$*)) *(.text.*)
    /* The static constructors, between a -1 and a 0, run by the start-up code. */
    ___CTOR_LIST__ = .; __CTOR_LIST__ = .;
    LONG(-1); KEEP(*(.ctors)); KEEP(*(.ctor)); KEEP(*(SORT_BY_NAME(.ctors.*))); LONG(0);
    *(.rdata) *(SORT(.rdata$*)) *(.rodata) *(.rodata.*)
    /* Nothing fixes pseudo-relocations up at start: there must be none. */
    __rt_psrelocs_start = .;
    *(.rdata_runtime_pseudo_reloc)
    __rt_psrelocs_end = .;
    /* Nor does anything set up thread-local data, call the runtime's start
       and exit lists or unwind: code that needs them gets none. */
    __vyr_runtime_start = .;
    *(.tls) *(.tls$*) *(.CRT$*) *(.pdata*) *(.xdata*)
    __vyr_runtime_end = .;
  }
  ASSERT(__rt_psrelocs_end == __rt_psrelocs_start, "pseudo-relocations need the C runtime's start-up code")
  ASSERT(__vyr_runtime_end == __vyr_runtime_start,
         "thread-local data, start and exit lists (.tls, .CRT$*) and unwind tables (.pdata, .xdata) need the C runtime")
  .idata BLOCK(__section_alignment__) :
  {
    KEEP(SORT(*)(.idata$2)) KEEP(SORT(*)(.idata$3))
    LONG(0); LONG(0); LONG(0); LONG(0); LONG(0);
    KEEP(SORT(*)(.idata$4))
    __IAT_start__ = .;
    KEEP(SORT(*)(.idata$5))
    __IAT_end__ = .;
    KEEP(SORT(*)(.idata$6)) KEEP(SORT(*)(.idata$7))
    __data_start__ = .;
    *(.data) *(.data2) *(SORT(.data$*))
    __data_end__ = .;
    __bss_start__ = .;
    *(.bss) *(SORT(.bss$*)) *(COMMON)
    __bss_end__ = .;
  }
  .rsrc BLOCK(__section_alignment__) : { *(.rsrc) *(SORT(.rsrc$*)) }
  /DISCARD/ :
  {
    *(.eh_frame*) *(.gcc_except_table) *(.debug*) *(.zdebug*) *(.drectve) *(.note.GNU-stack) *(.gnu.lto_*)
    *(.edata)
  }
}
