# Art tools: hf-art draws every frame of the art source lists into the sheet and the image files; hf-view
# renders a frame, the sheet, the tile set or a map fragment of the built tree to a PNG.
add_library(hf_artkit STATIC
    art/ArtKit.cpp
    art/ArtWidgets.cpp
    art/ArtBuild.cpp
    art/FrameRegistry.cpp
    art/FrameSource.cpp
    art/Image.cpp
    art/SheetPacker.cpp)
target_include_directories(hf_artkit PUBLIC art)
target_link_libraries(hf_artkit PUBLIC PkgConfig::CAIRO Freetype::Freetype PNG::PNG pugixml::pugixml)
hf_warnings(hf_artkit)

# One file per family of frames (art/draw_<family>.cpp); a new family is picked up without editing this list.
file(GLOB HF_ART_FAMILIES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/art/draw_*.cpp)
add_executable(hf-art art/main_art.cpp ${HF_ART_FAMILIES})
target_link_libraries(hf-art PRIVATE hf_artkit Threads::Threads)
hf_warnings(hf-art)

# The fonts the art letters with, from Debian's font packages (named files, never the system's font lookup).
find_file(HF_ART_FONT_DISPLAY NAMES BebasNeue-Bold.otf PATHS /usr/share/fonts/opentype/bebas-neue
    /usr/share/fonts/truetype/bebas-neue NO_DEFAULT_PATH)
find_file(HF_ART_FONT_BOLD NAMES Lato-Black.ttf PATHS /usr/share/fonts/truetype/lato NO_DEFAULT_PATH)
if(NOT HF_ART_FONT_DISPLAY OR NOT HF_ART_FONT_BOLD)
    message(FATAL_ERROR "The art needs fonts-bebas-neue and fonts-lato (scripts/packages.txt)")
endif()

add_executable(hf-view art/main_view.cpp)
target_link_libraries(hf-view PRIVATE hf_artkit)
hf_warnings(hf-view)
target_compile_definitions(hf-view PRIVATE HF_VIEW_FONT="${HF_ART_FONT_BOLD}")
