# appbase: custom events and random numbers, the part of the application core that the game model needs.
# It links nothing but the C++ library.
add_library(appbase STATIC
    ${CMAKE_CURRENT_SOURCE_DIR}/CustomEventsManager.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/Misc.cpp
)
target_include_directories(appbase PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
hf_warnings(appbase)
