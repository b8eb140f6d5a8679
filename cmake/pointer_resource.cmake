# Writes a resource script with the pixels of a 32 × 32 cursor file with
# alpha, in a compact form that the program makes its pointer from at run
# time instead of carrying 4 KB of mostly clear pixels:
#   cmake -DINPUT=board.cur -DOUTPUT=board_pointer.rc -DID=2 -P pointer_resource.cmake
# The resource ID (RCDATA) holds the hot spot's x and y, then, over the pixels
# row by row from the top left, pairs of a count of clear pixels to skip and a
# count of pixels that follow, each a byte, every pair followed by its pixels
# as blue, green, red and alpha bytes. Pixels after the last pair are clear.
file(READ "${INPUT}" hex HEX)

function(byte_at offset out)
  math(EXPR position "2 * (${offset})")
  string(SUBSTRING "${hex}" ${position} 2 digits)
  math(EXPR value "0x${digits}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

function(word_at offset out)
  byte_at("${offset}" low)
  byte_at("${offset} + 1" high)
  math(EXPR value "${low} + 256 * ${high}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

word_at(2 type)
word_at(4 count)
byte_at(6 width)
byte_at(7 height)
word_at(10 hotX)
word_at(12 hotY)
word_at(18 imageLow)
word_at(20 imageHigh)
math(EXPR image "${imageLow} + 65536 * ${imageHigh}")
word_at("${image} + 14" bits)
if(NOT type EQUAL 2 OR NOT count EQUAL 1 OR NOT width EQUAL 32 OR NOT height EQUAL 32 OR NOT bits EQUAL 32)
  message(FATAL_ERROR "${INPUT}: not a cursor file of one 32 × 32 image with alpha")
endif()

# Bytes go into the resource script as octal escapes.
function(append_byte list value)
  math(EXPR high "${value} / 64")
  math(EXPR middle "${value} / 8 % 8")
  math(EXPR low "${value} % 8")
  set(${list} "${${list}}\\${high}${middle}${low}" PARENT_SCOPE)
endfunction()

set(bytes "")
set(skip 0)
set(run "")
set(runLength 0)
macro(end_run)
  append_byte(bytes ${skip})
  append_byte(bytes ${runLength})
  string(APPEND bytes "${run}")
  set(skip 0)
  set(run "")
  set(runLength 0)
endmacro()

append_byte(bytes ${hotX})
append_byte(bytes ${hotY})
foreach(row RANGE 31)
  foreach(column RANGE 31)
    # The file holds the rows from the bottom up.
    math(EXPR pixel "${image} + 40 + ((31 - ${row}) * 32 + ${column}) * 4")
    byte_at("${pixel} + 3" alpha)
    if(alpha EQUAL 0)
      if(runLength GREATER 0 OR skip EQUAL 255)
        end_run()
      endif()
      math(EXPR skip "${skip} + 1")
    else()
      if(runLength EQUAL 255)
        end_run()
      endif()
      foreach(channel RANGE 3)
        byte_at("${pixel} + ${channel}" value)
        append_byte(run ${value})
      endforeach()
      math(EXPR runLength "${runLength} + 1")
    endif()
  endforeach()
endforeach()
if(runLength GREATER 0)
  end_run()
endif()

# String literals of 32 bytes each; the resource compiler adds no terminator.
string(REGEX REPLACE "((\\\\[0-7][0-7][0-7]){32})" "\\1\"\n  \"" lines "${bytes}")
file(WRITE "${OUTPUT}.tmp" "// Generated from ${INPUT}; do not edit.\n${ID} RCDATA\nBEGIN\n  \"${lines}\"\nEND\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
