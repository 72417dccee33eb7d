# Art tools: source lists, nine-patch borders, the sheet packer and its property list.
hf_test(art_tools_tests
    SOURCES
        ${CMAKE_CURRENT_SOURCE_DIR}/art/FrameSourceTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/art/SheetPackerTest.cpp
    LIBS hf_artkit)
