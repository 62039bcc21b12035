# packaging/packages.txt lists the Debian packages that hold these.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)

pkg_check_modules(pugixml REQUIRED QUIET IMPORTED_TARGET pugixml)
pkg_check_modules(sdl REQUIRED QUIET IMPORTED_TARGET sdl2)
pkg_check_modules(bullet REQUIRED QUIET IMPORTED_TARGET bullet)
pkg_check_modules(sound REQUIRED QUIET IMPORTED_TARGET openal sndfile)
pkg_check_modules(epoxy REQUIRED QUIET IMPORTED_TARGET epoxy)
pkg_check_modules(text REQUIRED QUIET IMPORTED_TARGET raqm freetype2 harfbuzz fribidi)

find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE})
target_link_libraries(recast INTERFACE Recast Detour DetourCrowd DetourTileCache)
