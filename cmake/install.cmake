# `cmake --install build/release`, or `cpack` in that folder for a Debian package. The game finds its assets by their
# place beside its own, so any prefix works.
install(TARGETS talvik DESTINATION bin)
install(DIRECTORY ${assets} DESTINATION share/talvik PATTERN "test_yard*" EXCLUDE)
install(FILES packaging/org.talvik.Talvik.desktop DESTINATION share/applications)
install(FILES packaging/org.talvik.Talvik.metainfo.xml DESTINATION share/metainfo)
install(FILES ${assets}/ui/title/app_icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME org.talvik.Talvik.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "The Talvik developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Life in a small college town")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# What the programs need of the system is added once they are staged, rather than by cpack's own scan.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package_depends.cmake)
# These are opened at run time, so the scan of the executable cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgles2")
include(CPack)
