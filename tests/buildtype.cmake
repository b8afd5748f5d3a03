# Configures the project into a fresh directory, as a user's plain configure
# does, and checks the build type that the cache ends up with, and that
# compiler warnings are not errors there.
#   cmake -DSOURCE=<dir> -DBINARY=<dir> -DGENERATOR=<name> [-DTYPE=<given>]
#         -DEXPECT=<type, or empty> -P buildtype.cmake
file(REMOVE_RECURSE "${BINARY}")
set(args -S "${SOURCE}" -B "${BINARY}" -G "${GENERATOR}"
    -DTETRASEC_BUILD_TESTS=OFF -DTETRASEC_BUILD_BENCH=OFF)
if(DEFINED TYPE)
  list(APPEND args "-DCMAKE_BUILD_TYPE=${TYPE}")
endif()
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=CMAKE_BUILD_TYPE --unset=CMAKE_CONFIGURATION_TYPES
          "${CMAKE_COMMAND}" ${args}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configure failed (${rc}):\n${out}\n${err}")
endif()
file(STRINGS "${BINARY}/CMakeCache.txt" line REGEX "^CMAKE_BUILD_TYPE:")
string(REGEX REPLACE "^[^=]*=" "" type "${line}")
file(STRINGS "${BINARY}/CMakeCache.txt" line REGEX "^TETRASEC_WERROR:")
string(REGEX REPLACE "^[^=]*=" "" werror "${line}")
file(REMOVE_RECURSE "${BINARY}")
if(NOT type STREQUAL EXPECT)
  message(FATAL_ERROR "build type \"${type}\", expected \"${EXPECT}\"")
endif()
if(werror)
  message(FATAL_ERROR "TETRASEC_WERROR is \"${werror}\" without presets: a newer compiler's warnings would stop the build")
endif()
