if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC below 13 miscompiles coroutines. Install clang-19, or set CXX to a newer compiler.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# No fused multiply-add: the game clock and replays depend on every float being rounded the same way everywhere.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# Vectors start at zero. That gives them a copy constructor, though they are as cheap to copy as ever.
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_compile_options(-Wno-range-loop-construct)
include_directories(src)

option(TALVIK_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(TALVIK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

find_program(MOLD mold)
if(MOLD)
  # Whole-page segments: with packed ones, mold 1.10 can leave the start of the range that is made read-only after
  # relocation on a page that no segment maps, and the program then fails to load.
  add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()

# The standard library and glm, precompiled once for all targets.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
set(precompiled_headers cmake/quiet_algorithm.h
  <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <future> <map> <memory> <numeric>
  <optional> <set> <span> <string> <unordered_map> <utility> <variant> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_precompile_headers(precompiled PRIVATE ${precompiled_headers})

function(talvik_target target)
  target_precompile_headers(${target} REUSE_FROM precompiled)
  target_link_libraries(${target} PUBLIC fmt::fmt Threads::Threads)
endfunction()

# Components enlist from their own source files and nothing refers to them, so a linker would leave them out.
function(link_whole target)
  foreach(library IN LISTS ARGN)
    target_link_libraries(${target} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  endforeach()
endfunction()

function(game_executable target)
  add_executable(${target} ${ARGN})
  talvik_target(${target})
  link_whole(${target} game)
endfunction()

function(subfolders result folder)
  file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${folder} ${folder}/*)
  list(FILTER entries EXCLUDE REGEX "\\.")
  set(${result} ${entries} PARENT_SCOPE)
endfunction()
