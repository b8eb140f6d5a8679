# The settings of the cross build of the Windows programs, given to CMake with
# -C: by the host build for build/windows and by tools/build-windows.sh.
set(CMAKE_TOOLCHAIN_FILE ${CMAKE_CURRENT_LIST_DIR}/mingw-i686.cmake CACHE FILEPATH "" FORCE)
set(CMAKE_BUILD_TYPE MinSizeRel CACHE STRING "" FORCE)
