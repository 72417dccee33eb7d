# Map tools: hf-tiles draws the tile set from its definition; hf-map compiles fragment sources into TMX.
add_library(hf_mapkit STATIC
    maps/Fragment.cpp
    maps/MapCheck.cpp
    maps/TileSet.cpp)
target_include_directories(hf_mapkit PUBLIC maps)
target_link_libraries(hf_mapkit PUBLIC hf_artkit)
hf_warnings(hf_mapkit)

file(GLOB HF_TILE_FAMILIES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/maps/draw_tiles_*.cpp)
add_executable(hf-tiles maps/main_tiles.cpp maps/TileArt.cpp maps/TilePaint.cpp ${HF_TILE_FAMILIES})
target_link_libraries(hf-tiles PRIVATE hf_mapkit)
hf_warnings(hf-tiles)

add_executable(hf-map maps/main_map.cpp)
target_link_libraries(hf-map PRIVATE hf_mapkit)
hf_warnings(hf-map)

add_executable(hf-mapcheck maps/main_mapcheck.cpp)
target_link_libraries(hf-mapcheck PRIVATE hf_mapkit)
hf_warnings(hf-mapcheck)
