# One library for each folder of src/platform. USES names the folders below it, WITH its third-party libraries, whose
# headers nobody else gets to see.
function(platform_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;WITH")
  set(folder ${PROJECT_SOURCE_DIR}/src/platform/${name})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)

  set(allowed ${name})
  foreach(used IN LISTS arg_USES)
    list(APPEND allowed ${${used}_may_include})
  endforeach()
  set(${name}_may_include ${allowed} PARENT_SCOPE)
  list(JOIN allowed "|" allowed)
  add_custom_command(OUTPUT ${name}_layer.cpp
    COMMAND ${CMAKE_COMMAND} -DFOLDERS=${folder} -DPREFIX=platform/ -DALLOWED=${allowed} -DSTAMP=${name}_layer.cpp
            -P ${PROJECT_SOURCE_DIR}/cmake/check_layer.cmake
    DEPENDS ${files} COMMENT "Checking what platform/${name} includes" VERBATIM)

  add_library(platform_${name} STATIC ${files} ${name}_layer.cpp)
  talvik_target(platform_${name})
  list(TRANSFORM arg_USES PREPEND platform_)
  link_whole(platform_${name} ${arg_USES})
  target_link_libraries(platform_${name} PRIVATE ${arg_WITH})
  set(platform_libraries ${platform_libraries} platform_${name} PARENT_SCOPE)
endfunction()

# The game's folders are layers as well: GAME_LAYER(NAME FOLDERS ... USES LOWER) lets them include themselves, the layers
# below, and the platform. Its check is a source of the game library, so a wrong include fails the build.
function(game_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "USES" "FOLDERS")
  set(allowed ${arg_FOLDERS} ${${arg_USES}_may_include})
  set(${name}_may_include ${allowed} PARENT_SCOPE)
  list(TRANSFORM arg_FOLDERS PREPEND ${PROJECT_SOURCE_DIR}/src/ OUTPUT_VARIABLE folders)
  set(files)
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(APPEND files ${found})
  endforeach()
  list(JOIN allowed "|" allowed)
  list(JOIN folders ";" folders)
  add_custom_command(OUTPUT ${name}_layer.cpp
    COMMAND ${CMAKE_COMMAND} "-DFOLDERS=${folders}" -DPREFIX= "-DALLOWED=platform|${allowed}" -DSTAMP=${name}_layer.cpp
            -P ${PROJECT_SOURCE_DIR}/cmake/check_layer.cmake
    DEPENDS ${files} COMMENT "Checking what the game's ${name} includes" VERBATIM)
  set(game_layer_checks ${game_layer_checks} ${PROJECT_BINARY_DIR}/${name}_layer.cpp PARENT_SCOPE)
endfunction()
