# Fails when a file in FOLDERS includes one of our headers from outside ALLOWED: folder names under src/ (PREFIX
# "platform/" for the platform's own folders).
foreach(folder IN LISTS FOLDERS)
  file(GLOB_RECURSE files ${folder}/*.cpp ${folder}/*.h)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include \"")
    list(FILTER includes EXCLUDE REGEX "\"${PREFIX}(${ALLOWED})/")
    if(includes)
      message(FATAL_ERROR "${file} reaches above its layer: ${includes}")
    endif()
  endforeach()
endforeach()
file(TOUCH ${STAMP})
