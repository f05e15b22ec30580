# curio_library(name ...) and curio_program(name ...) take:
#   SOURCES glob...   searched recursively, so that adding a file never means editing the build
#   EXCEPT regex      sources to leave out
#   PUBLIC lib...     libraries that the target's headers expose
#   PRIVATE lib...    libraries that only its sources use

set(EMPTY_SOURCE ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${EMPTY_SOURCE} CONTENT "")

add_library(precompiled OBJECT ${EMPTY_SOURCE})
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <cmath> <cstdint> <deque> <functional> <map> <memory> <numbers> <numeric> <optional> <set> <span>
  <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>)

macro(curio_find_sources)
  cmake_parse_arguments(arg "" "EXCEPT" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${arg_SOURCES})
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
  endif()
endmacro()

macro(curio_set_up_target name)
  target_include_directories(${name} PUBLIC src)
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endmacro()

function(curio_library name)
  curio_find_sources(${ARGN})
  if(NOT sources)
    set(sources ${EMPTY_SOURCE})
  endif()
  add_library(${name} STATIC ${sources})
  curio_set_up_target(${name})
endfunction()

function(curio_program name)
  curio_find_sources(${ARGN})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  curio_set_up_target(${name})
endfunction()
