# The map fragments and their tile set, in maps/ of the built tree where the mission files name them
# ("maps/demo_01.tmx"): hf-tiles draws the tile set of maps/tiles.txt once per look (the valley's
# maps/tiles.png, the forest's and the north's beside it), each with its texel file (mapped by the game, no decode).
set(HF_TILESET_IMAGE ${HF_ASSET_DIR}/maps/tiles.png ${HF_ASSET_DIR}/maps/tiles_forest.png
    ${HF_ASSET_DIR}/maps/tiles_north.png ${HF_ASSET_DIR}/maps/tiles.texels ${HF_ASSET_DIR}/maps/tiles_forest.texels
    ${HF_ASSET_DIR}/maps/tiles_north.texels)
add_custom_command(OUTPUT ${HF_TILESET_IMAGE}
    COMMAND hf-tiles ${CMAKE_CURRENT_SOURCE_DIR}/maps/tiles.txt ${HF_ASSET_DIR}/maps
    DEPENDS hf-tiles ${CMAKE_CURRENT_SOURCE_DIR}/maps/tiles.txt
    COMMENT "Drawing the tile set"
    VERBATIM)
list(APPEND HF_ASSET_OUTPUTS ${HF_TILESET_IMAGE})

# One TMX per fragment source (maps/fragments/<name>.txt gives maps/<name>.tmx), beside the tile set.
file(GLOB HF_FRAGMENT_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/maps/fragments/*.txt)
set(HF_FRAGMENT_OUTPUTS)
foreach(source ${HF_FRAGMENT_SOURCES})
    get_filename_component(name ${source} NAME_WE)
    list(APPEND HF_FRAGMENT_OUTPUTS ${HF_ASSET_DIR}/maps/${name}.tmx)
endforeach()
if(HF_FRAGMENT_SOURCES)
    add_custom_command(OUTPUT ${HF_FRAGMENT_OUTPUTS}
        COMMAND hf-map ${CMAKE_CURRENT_SOURCE_DIR}/maps/tiles.txt ${HF_ASSET_DIR}/maps ${HF_FRAGMENT_SOURCES}
        DEPENDS hf-map ${CMAKE_CURRENT_SOURCE_DIR}/maps/tiles.txt ${HF_FRAGMENT_SOURCES}
        COMMENT "Compiling the map fragments"
        VERBATIM)
    list(APPEND HF_ASSET_OUTPUTS ${HF_FRAGMENT_OUTPUTS})
endif()

# The map check: every fragment playable and as the plan says, every mission's map able to meet its goal with
# fuel enough. A refused map stops the build, naming the fragment line or the mission at fault.
file(GLOB_RECURSE HF_MISSION_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/campaigns/*.txt)
set(HF_MAP_CHECK_STAMP ${PROJECT_BINARY_DIR}/checks/maps_checked.txt)
add_custom_command(OUTPUT ${HF_MAP_CHECK_STAMP}
    COMMAND hf-mapcheck ${CMAKE_CURRENT_SOURCE_DIR}/maps/tiles.txt ${CMAKE_CURRENT_SOURCE_DIR}/maps/PLAN.md
        ${CMAKE_CURRENT_SOURCE_DIR}/campaigns ${HF_MAP_CHECK_STAMP} ${HF_FRAGMENT_SOURCES}
    DEPENDS hf-mapcheck ${CMAKE_CURRENT_SOURCE_DIR}/maps/tiles.txt ${CMAKE_CURRENT_SOURCE_DIR}/maps/PLAN.md
        ${HF_FRAGMENT_SOURCES} ${HF_MISSION_SOURCES}
    COMMENT "Checking the maps of every mission"
    VERBATIM)
list(APPEND HF_ASSET_OUTPUTS ${HF_MAP_CHECK_STAMP})
