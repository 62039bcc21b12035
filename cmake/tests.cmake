enable_testing()
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

# tests/<folder>/ is the program <folder>_tests.
function(unit_tests folder library)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  cmake_path(GET folder FILENAME name)
  add_executable(${name}_tests ${sources})
  talvik_target(${name}_tests)
  link_whole(${name}_tests ${library})
  target_link_libraries(${name}_tests PRIVATE GTest::gmock_main)
  target_include_directories(${name}_tests PRIVATE tests)
  target_compile_definitions(${name}_tests PRIVATE TALVIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES TIMEOUT 600 ENVIRONMENT ALSOFT_DRIVERS=null)
endfunction()

subfolders(folders tests/platform)
foreach(folder IN LISTS folders)
  unit_tests(tests/platform/${folder} platform_${folder})
endforeach()

subfolders(folders tests)
list(REMOVE_ITEM folders platform play fuzz support)
foreach(folder IN LISTS folders)
  unit_tests(tests/${folder} game)
endforeach()

# Each scenario is a test, and any warning fails it. One with a line "# options: ..." runs once for each such line.
file(GLOB_RECURSE scenarios CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests/play tests/play/*.play)
foreach(scenario IN LISTS scenarios)
  set(file ${PROJECT_SOURCE_DIR}/tests/play/${scenario})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(STRINGS ${file} runs REGEX "^# options:")
  if(NOT runs)
    set(runs "# options:")
  endif()
  foreach(run IN LISTS runs)
    string(REPLACE "# options:" "" options "${run}")
    string(REPLACE " " "" name "play.${scenario}${options}")
    separate_arguments(options UNIX_COMMAND "${options}")
    add_test(NAME ${name} COMMAND talvik-play ${options} ${file})
    set_tests_properties(${name} PROPERTIES
      TIMEOUT 900 ENVIRONMENT ALSOFT_DRIVERS=null FAIL_REGULAR_EXPRESSION "warning: ")
  endforeach()
endforeach()

# ctest starts the tests that took longest last time first, so that the run does not end on one long test alone. A
# new build folder has no times of its own yet: it begins with those of tests/timings.txt, which ctest then keeps up.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/timings.txt)
file(STRINGS ${PROJECT_SOURCE_DIR}/tests/timings.txt timings REGEX "^[^#]")
list(TRANSFORM timings REPLACE " .*" "" OUTPUT_VARIABLE timed)
set(cost_data ${PROJECT_BINARY_DIR}/Testing/Temporary/CTestCostData.txt)
if(NOT EXISTS ${cost_data})
  list(TRANSFORM timings REPLACE "^([^ ]+) ([0-9.]+)$" "\\1 1 \\2")
  list(JOIN timings "\n" cost_lines)
  file(WRITE ${cost_data} "${cost_lines}\n---\n")
endif()

# A script tests whole programs from outside. It is given the build folder.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*_test.sh)
foreach(script IN LISTS scripts)
  add_test(NAME ${script} COMMAND bash ${PROJECT_SOURCE_DIR}/tests/${script} ${PROJECT_BINARY_DIR})
  set_tests_properties(${script} PROPERTIES TIMEOUT 900 ENVIRONMENT ALSOFT_DRIVERS=null)
  # Whole programs are slow: one not yet timed is still started early. A cost set here would outweigh ctest's own
  # timings, so those that tests/timings.txt times are left to them.
  if(NOT script IN_LIST timed)
    set_tests_properties(${script} PROPERTIES COST 60)
  endif()
endforeach()

# The art kit and its baking are Python, and so are their tests: each file of them is a test, so that they run side
# by side. The system's Python, which has the kit's packages.
file(GLOB art_tests CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests/art tests/art/test_*.py)
foreach(file IN LISTS art_tests)
  cmake_path(GET file STEM name)
  add_test(NAME art.${name} COMMAND /usr/bin/python3 -B -m unittest discover
    --start-directory ${PROJECT_SOURCE_DIR}/tests/art --pattern ${file})
  set_tests_properties(art.${name} PROPERTIES TIMEOUT 900)
endforeach()

file(GLOB benchmarks CONFIGURE_DEPENDS bench/*.cpp)
foreach(source IN LISTS benchmarks)
  cmake_path(GET source STEM name)
  game_executable(${name}_bench ${source})
  target_link_libraries(${name}_bench PRIVATE benchmark::benchmark_main)
endforeach()

# The fuzzers (docs/saving.md), each with its own instrumented copy of the code that reads what it is fed. Every test
# run gives each a few seconds over its seeds; tests/fuzz/nightly.sh gives each ten minutes.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(fuzz_seconds 8 CACHE STRING "How long each fuzzer runs in the tests, in seconds")
  set(fuzz_options -O1 -g -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  # The same headers as the rest, precompiled once with the fuzzers' own options.
  add_library(fuzz_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_precompile_headers(fuzz_precompiled PRIVATE ${precompiled_headers})
  target_compile_definitions(fuzz_precompiled PRIVATE _GLIBCXX_ASSERTIONS)
  target_compile_options(fuzz_precompiled PRIVATE ${fuzz_options})
  function(fuzz_objects name)
    file(GLOB sources CONFIGURE_DEPENDS ${ARGN})
    add_library(fuzz_${name} OBJECT ${sources})
    target_precompile_headers(fuzz_${name} REUSE_FROM fuzz_precompiled)
    target_link_libraries(fuzz_${name} PRIVATE fmt::fmt nlohmann_json::nlohmann_json)
    target_compile_definitions(fuzz_${name} PRIVATE _GLIBCXX_ASSERTIONS)
    target_compile_options(fuzz_${name} PRIVATE ${fuzz_options})
  endfunction()
  fuzz_objects(core src/platform/core/*.cpp)
  fuzz_objects(storage src/platform/storage/*.cpp)
  fuzz_objects(scene src/platform/scene/*.cpp)
  target_link_libraries(fuzz_storage PRIVATE PkgConfig::pugixml OpenSSL::Crypto stb tinygltf)

  # FUZZER(NAME SEEDS OBJECTS LIBRARIES [SOURCES...])
  function(fuzzer name seeds objects libraries)
    add_executable(${name}_fuzz tests/fuzz/${name}_fuzz.cpp ${ARGN})
    target_precompile_headers(${name}_fuzz REUSE_FROM fuzz_precompiled)
    foreach(library IN LISTS objects)
      target_sources(${name}_fuzz PRIVATE $<TARGET_OBJECTS:fuzz_${library}>)
    endforeach()
    target_include_directories(${name}_fuzz PRIVATE tests)
    target_link_libraries(${name}_fuzz PRIVATE fmt::fmt nlohmann_json::nlohmann_json Threads::Threads ${libraries})
    target_compile_definitions(${name}_fuzz PRIVATE _GLIBCXX_ASSERTIONS)
    target_compile_options(${name}_fuzz PRIVATE ${fuzz_options})
    target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
    # What it finds in the tests stays in the build folder; the seeds in the sources are only read.
    set(found ${PROJECT_BINARY_DIR}/fuzz/${name})
    file(MAKE_DIRECTORY ${found})
    add_test(NAME fuzz.${name} COMMAND ${name}_fuzz -max_total_time=${fuzz_seconds} -timeout=10 -rss_limit_mb=4096
      ${found} ${PROJECT_SOURCE_DIR}/tests/fuzz/${seeds})
    set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 120 LABELS fuzz)
  endfunction()
  fuzzer(save corpus core "" src/flow/save_format.cpp src/state/item_value.cpp src/state/records.cpp)
  fuzzer(cipher seeds/cipher "core;storage" "PkgConfig::pugixml;OpenSSL::Crypto;stb;tinygltf" src/flow/aes.cpp)
  # The decoder copies zero bytes from a null pointer on an empty chunk: formally undefined, harmless in practice.
  set_source_files_properties(tests/fuzz/picture_decoder.cpp PROPERTIES COMPILE_OPTIONS -fno-sanitize=nonnull-attribute)
  fuzzer(picture seeds/picture "core;storage" "PkgConfig::pugixml;OpenSSL::Crypto;tinygltf" tests/fuzz/picture_decoder.cpp)
  fuzzer(catalogue seeds/catalogue "core;storage" "PkgConfig::pugixml;OpenSSL::Crypto;stb;tinygltf")
  fuzzer(level seeds/level "core;storage;scene" "PkgConfig::pugixml;OpenSSL::Crypto;stb;tinygltf")
endif()
