# The program `harrowfell`: the entry point and the desktop's stand-ins for the phone platform around the game.
add_executable(harrowfell ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
target_link_libraries(harrowfell PRIVATE app screens)
hf_warnings(harrowfell)
# Beside the build's asset tree, so the program finds <its directory>/assets wherever the build lives.
set_target_properties(harrowfell PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
if(TARGET assets)
    add_dependencies(harrowfell assets)
endif()
