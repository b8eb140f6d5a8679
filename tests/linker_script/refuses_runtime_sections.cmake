# The programs' linker script refuses a program with anything in a section
# that only the C runtime reads, which the programs start without:
#   cmake -DWINDOWS_BUILD=build/windows -DSCRIPT=cmake/windows-program.ld -DSOURCE=runtime_section.cpp
#         -DOUTPUT=folder -P refuses_runtime_sections.cmake
# The compiler is the one the Windows build's toolchain file found. A program without such a
# section must link, so that a refusal is the script's and not a broken link.
file(STRINGS ${WINDOWS_BUILD}/CMakeCache.txt compilerLine REGEX "^VYR_MINGW_CXX:")
string(REGEX REPLACE "^[^=]*=" "" compiler "${compilerLine}")
file(MAKE_DIRECTORY ${OUTPUT})
set(failures "")
foreach(section "" .tls .CRT$XLB .pdata .xdata)
  set(define "")
  if(section)
    set(define "-DSECTION=\"${section}\"")
  endif()
  execute_process(COMMAND ${compiler} -nostartfiles -nostdlib -Wl,-e,_entry ${define} -Wl,-T,${SCRIPT} ${SOURCE}
                          -o ${OUTPUT}/program.exe
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT section AND NOT result EQUAL 0)
    string(APPEND failures "a program without runtime sections does not link:\n${errors}\n")
  elseif(section AND result EQUAL 0)
    string(APPEND failures "a program with data in ${section} links\n")
  elseif(section AND NOT errors MATCHES "need the C runtime")
    string(APPEND failures "a program with data in ${section} fails for another reason:\n${errors}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
