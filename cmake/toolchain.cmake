# Language level, warnings, and the tools that make builds fast where they are installed.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Designated initialisers leave fields out on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # The optimiser of g++ 12 reports these inside std::string and std::optional where nothing is wrong.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

option(CURIO_SANITIZE "Build with AddressSanitizer, UBSan and the standard library's assertions" OFF)
if(CURIO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# The compile cache below shares objects and precompiled headers between checkouts, so what is compiled must not name
# the checkout that compiled it: every path compiled in (the file of a failed check, the debugging information) is made
# relative to the project's root, where the tests run and the debugger is started. The compiler gets each source by its
# full path, which the first map shortens, and the project's folders to include from by their paths from the build
# folder (curio_include), which the second one shortens: a precompiled header keeps the path by which it found each of
# its headers, and that path must be the same in every checkout.
cmake_path(RELATIVE_PATH PROJECT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_BINARY_DIR} OUTPUT_VARIABLE CURIO_ROOT_FROM_BUILD)
string(REGEX REPLACE "/$" "" CURIO_ROOT_FROM_BUILD "${CURIO_ROOT_FROM_BUILD}")
if(NOT CURIO_ROOT_FROM_BUILD)
  set(CURIO_ROOT_FROM_BUILD .)
endif()
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${CURIO_ROOT_FROM_BUILD}/=)

find_program(CCACHE ccache)
if(CCACHE)
  # With these settings ccache accepts the precompiled header and shares its results between checkouts.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# The libraries never leave the build folder, so they can refer to their objects instead of copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
