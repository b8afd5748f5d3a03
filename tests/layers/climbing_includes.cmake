# Fails on any #include whose path has a ".." component ("../x.h", <a/../b.h>)
# in the C++ sources and headers under ROOT's source folders: a quoted include
# is looked up next to the including file first, so "../quiz/x.h" would reach
# past the layer's include path.
#   cmake -DROOT=<dir> -P climbing_includes.cmake
cmake_minimum_required(VERSION 3.25)
set(folders app bench quiz resources shell tests walkthrough)
set(found)
foreach(folder IN LISTS folders)
  foreach(ext cpp cc cxx h hh hpp h.in)
    file(GLOB_RECURSE part RELATIVE "${ROOT}" "${ROOT}/${folder}/*.${ext}")
    list(APPEND files ${part})
  endforeach()
endforeach()
list(SORT files)

foreach(file IN LISTS files)
  file(READ "${ROOT}/${file}" text)
  # Quick look first; most files have no such line.
  if(NOT text MATCHES "#[ \t]*include[ \t]*[\"<][^\">\n]*\\.\\.")
    continue()
  endif()
  # One list element a line: characters that a list treats specially go first.
  string(REGEX REPLACE "[][;\\\\]" "_" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">]")
      string(REPLACE "/" ";" parts "${CMAKE_MATCH_1}")
      if(".." IN_LIST parts)
        string(STRIP "${line}" line)
        list(APPEND found "  ${file}:${number}: ${line}")
      endif()
    endif()
  endforeach()
endforeach()

if(found)
  list(JOIN found "\n" found)
  message(FATAL_ERROR "includes that climb out with \"..\":\n${found}")
endif()
