# Run by cpack once the package's files are staged: adds what its programs and libraries need of the system to its
# Depends. cpack's own scan started `file` on each of the two thousand files that it installs to find them, most of
# the package's processor time; here an ELF file is told by its first four bytes, and the few found are asked about
# once.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
set(binaries)
foreach(path IN LISTS staged)
  file(READ "${path}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    list(APPEND binaries "${path}")
  endif()
endforeach()
if(NOT binaries)
  message(FATAL_ERROR "The package holds no program")
endif()

find_program(shlibdeps dpkg-shlibdeps REQUIRED)
# It reads the control file below its working folder, which stays out of the package.
set(work "${CPACK_TOPLEVEL_DIRECTORY}/depends")
file(MAKE_DIRECTORY "${work}/debian")
file(WRITE "${work}/debian/control" "")
execute_process(COMMAND "${shlibdeps}" --ignore-missing-info -O ${binaries}
  WORKING_DIRECTORY "${work}"
  OUTPUT_VARIABLE found
  ERROR_VARIABLE said
  RESULT_VARIABLE failed
  OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE "${work}")
if(failed OR NOT found MATCHES "^shlibs:Depends=")
  message(FATAL_ERROR "dpkg-shlibdeps ${binaries}: ${said}")
endif()
string(REGEX REPLACE "^shlibs:Depends=" "" found "${found}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${found}")
