# Text tools: language-file parsing and comparison, font coverage.
hf_test(text_tools_tests
    SOURCES
        ${CMAKE_CURRENT_SOURCE_DIR}/texts/LanguageFileTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/texts/FontCoverageTest.cpp
    LIBS hf_text_tools)
target_compile_definitions(text_tools_tests PRIVATE HF_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    HF_TEST_FONT="${HF_FONT_MENU}")
