# curio_library(name ...) and curio_program(name ...) take:
#   SOURCES glob...   searched recursively, so that adding a file never means editing the build
#   EXCEPT regex      sources to leave out
#   PUBLIC lib...     libraries that the target's headers expose
#   PRIVATE lib...    libraries that only its sources use
#   PRECOMPILED set   the headers that it starts from; those of the game unless another set is named

# curio_include(name PUBLIC|PRIVATE folder...) includes from the project's folders by their paths from the build folder.
function(curio_include name scope)
  list(TRANSFORM ARGN PREPEND -I${CURIO_ROOT_FROM_BUILD}/)
  target_compile_options(${name} ${scope} ${ARGN})
endfunction()

set(EMPTY_SOURCE ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${EMPTY_SOURCE} CONTENT "")

function(curio_precompile name)
  add_library(${name} OBJECT ${EMPTY_SOURCE})
  curio_include(${name} PRIVATE src)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(STANDARD_HEADERS
  <algorithm> <array> <cmath> <cstdint> <deque> <functional> <map> <memory> <numbers> <numeric> <optional> <set> <span>
  <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>)
set(GAME_HEADERS ${STANDARD_HEADERS} <framework/core/module.h> <platform/format.h>)
curio_precompile(precompiled ${STANDARD_HEADERS})
curio_precompile(precompiled-game ${GAME_HEADERS})

function(curio_set_up_target name)
  cmake_parse_arguments(arg "" "EXCEPT;PRECOMPILED" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${arg_SOURCES})
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
  endif()
  if(NOT arg_PRECOMPILED)
    set(arg_PRECOMPILED precompiled-game)
  endif()
  target_sources(${name} PRIVATE ${sources} ${EMPTY_SOURCE})
  curio_include(${name} PUBLIC src)
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(${name} REUSE_FROM ${arg_PRECOMPILED})
endfunction()

function(curio_library name)
  add_library(${name} STATIC)
  curio_set_up_target(${name} ${ARGN})
endfunction()

function(curio_program name)
  add_executable(${name})
  curio_set_up_target(${name} ${ARGN})
endfunction()
