# The system's own Python: it is the one that has the packaged numpy.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
set(assets ${PROJECT_BINARY_DIR}/assets)

add_custom_target(data
  COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/cmake/copy_data.py ${PROJECT_SOURCE_DIR}/data ${assets} copied_data.txt
  COMMENT "Copying the data" VERBATIM)

# src/platform/ui/fonts.cpp gives the order in which they are tried.
foreach(font Comfortaa-Bold.ttf MTLmr3m.ttf NotoSansArabic-Regular.ttf NotoSans-Regular.ttf NotoSansCJK-Regular.ttc
        NotoSansSymbols-Regular.ttf NotoSansSymbols2-Regular.ttf)
  find_file(FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts
    PATH_SUFFIXES truetype/comfortaa truetype/motoya-l-maruberi truetype/noto opentype/noto)
  configure_file(${FONT_${font}} ${assets}/fonts/${font} COPYONLY)
endforeach()

add_custom_target(art
  COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/art/bake.py --out ${assets}
  COMMENT "Baking the art" USES_TERMINAL VERBATIM)

# It needs only the renderer, so that a change to the game does not hold up the assets.
file(GLOB icon_sources CONFIGURE_DEPENDS tools/icons/*.cpp)
add_executable(talvik-icons ${icon_sources})
talvik_target(talvik-icons)
link_whole(talvik-icons platform_render)
target_include_directories(talvik-icons PRIVATE tools)

# A change to one of these changes how every icon looks.
set(drawing ${PROJECT_SOURCE_DIR}/src/platform/render/drawing)
set(icon_style ${PROJECT_SOURCE_DIR}/tools/icons/studio.cpp ${drawing}/simplify.cpp ${drawing}/surface_shaders.h)
add_custom_target(icons
  COMMAND talvik-icons --style ${icon_style}
  DEPENDS data art COMMENT "Drawing the item icons" VERBATIM)

add_custom_target(assets ALL DEPENDS icons)

target_compile_definitions(talvik-check PRIVATE TALVIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_custom_target(content_check ALL COMMAND talvik-check DEPENDS assets COMMENT "Checking the content" VERBATIM)
