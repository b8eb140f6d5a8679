# Build settings shared by every target.

# This folder, for the functions below wherever they are called from (the fuzz
# targets' project includes this file too).
set(VYR_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# Sources are UTF-8; every text reaches the programs as GBK bytes.
function(vyr_gbk_texts target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=GBK)
  elseif(MSVC)
    target_compile_options(${target} PRIVATE /source-charset:utf-8 /execution-charset:.936)
  else()
    message(WARNING "${CMAKE_CXX_COMPILER_ID} cannot store texts as GBK; ${target} holds UTF-8 texts")
  endif()
endfunction()

# The Windows code is C++20 with every compiler: the window layer's state is
# made at compile time (constinit). The programs start from a CD: no
# exceptions, no RTTI, no unwind tables, unused code dropped, the whole
# program optimised at link time. With GCC, C++20 also keeps libstdc++ from
# declaring its prebuilt std::string instantiations, which carry the
# exception machinery; the programs have one thread, so local statics need
# no locking (which would bring in the threads library). Two more options
# make the code smaller: a function called once stays a function (inlined
# into its caller it grew the player by half a kilobyte), and the stack stays
# aligned to 4 bytes as Windows leaves it, not to the 16 that only SSE code
# needs. GCC 12 and later can also pick the shorter of two instructions where
# the other would be faster (-Oz). The objects also hold ordinary code, which
# the tests link as it is.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
  set(VYR_SMALL -Oz)
else()
  set(VYR_SMALL -Os)
endif()
function(vyr_small_code target)
  vyr_gbk_texts(${target})
  if(WIN32)
    target_compile_features(${target} PRIVATE cxx_std_20)
  endif()
  if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE ${VYR_SMALL} -fno-exceptions -fno-rtti -fno-asynchronous-unwind-tables
                                             -fno-threadsafe-statics -ffunction-sections -fdata-sections
                                             -fno-inline-functions-called-once -mpreferred-stack-boundary=2
                                             -flto -ffat-lto-objects)
  endif()
endfunction()

function(vyr_windows_program target)
  vyr_small_code(${target})
  # The project's version, for the version resource.
  target_compile_definitions(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:RC>:VYR_VERSION=${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0>
    $<$<COMPILE_LANGUAGE:RC>:VYR_VERSION_TEXT=${PROJECT_VERSION}>)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_link_libraries(${target} PRIVATE vyr_program_runtime)
    set(script ${VYR_CMAKE_DIR}/windows-program.ld)
    target_link_options(${target} PRIVATE -flto=auto -static -s -mwindows -municode -nostartfiles
                                          -Wl,--gc-sections -Wl,-T,${script})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
    # No link time in the header: the same sources give the same bytes on every build.
    target_link_options(${target} PRIVATE -Wl,--no-insert-timestamp)
    # Marked terminal-server aware, as Windows' own linker marks programs: a
    # terminal server then spares them the per-user copies of the Windows
    # folder's settings files and registry keys it makes for older programs.
    target_link_options(${target} PRIVATE -Wl,--tsaware)
    # Started from a disc, the programs run from the swap file: taking the
    # disc out cannot end them at their next page fault.
    add_custom_command(TARGET ${target} POST_BUILD COMMAND ${VYR_RUN_FROM_SWAP} $<TARGET_FILE:${target}> VERBATIM)
    add_dependencies(${target} run_from_swap)
    # A changed marking step marks the program again.
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/tools/run_from_swap/run_from_swap.cpp)
  elseif(MSVC)
    target_link_options(${target} PRIVATE /SWAPRUN:CD /SWAPRUN:NET /TSAWARE)
  endif()
endfunction()

# A resource script (RCDATA ID) with the pixels of a 32 × 32 cursor file, in
# the compact form that platform/win32/pointer_pixels.cpp unpacks.
function(vyr_pointer_resource output cursor id)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${cursor} -DOUTPUT=${output} -DID=${id} -P ${VYR_CMAKE_DIR}/pointer_resource.cmake
    DEPENDS ${cursor} ${VYR_CMAKE_DIR}/pointer_resource.cmake
    VERBATIM)
endfunction()

# A generated source holding the bytes of INPUT as <SYMBOL>Bytes and <SYMBOL>Size.
function(vyr_embed output symbol input)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DSYMBOL=${symbol} -P ${VYR_CMAKE_DIR}/embed.cmake
    DEPENDS ${input} ${VYR_CMAKE_DIR}/embed.cmake ${ARGN}
    VERBATIM)
endfunction()
