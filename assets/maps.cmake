# The map fragments and their tile set, in maps/ of the built tree where the mission files name them
# ("maps/demo_01.tmx"): hf-tiles draws maps/tiles.png from maps/tiles.txt.
set(HF_TILESET_IMAGE ${HF_ASSET_DIR}/maps/tiles.png)
add_custom_command(OUTPUT ${HF_TILESET_IMAGE}
    COMMAND hf-tiles ${CMAKE_CURRENT_SOURCE_DIR}/maps/tiles.txt ${HF_TILESET_IMAGE}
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
