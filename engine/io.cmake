# Values, files and property lists, the application and its frame loop, the headless and SDL2 back-ends.
list(APPEND ENGINE_SOURCES
    src/io/Value.cpp
    src/io/Base64.cpp
    src/io/Plist.cpp
    src/io/FileUtils.cpp
    src/io/InputScript.cpp
    src/io/ApplicationOptions.cpp
    src/io/Application.cpp
    src/io/PngWriter.cpp
    src/backend/KeyNames.cpp
    src/backend/HeadlessBackend.cpp
    src/backend/SdlBackend.cpp
    src/backend/SdlKeys.cpp
)
# The build's asset tree is the last resort of the asset search paths (see FileUtils.h).
set_source_files_properties(src/io/FileUtils.cpp PROPERTIES
    COMPILE_DEFINITIONS "HF_BUILD_ASSET_DIR=\"${HF_ASSET_DIR}\"")
list(APPEND ENGINE_LIBS pugixml::pugixml SDL2::SDL2 PNG::PNG)
