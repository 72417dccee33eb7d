# Sound tools: bank format, effect synthesiser and loops, score notation and music rendering.
hf_test(audio_tools_tests
    SOURCES
        ${CMAKE_CURRENT_SOURCE_DIR}/audio/BankFormatTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/audio/SfxSynthTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/audio/ScoreTest.cpp
    LIBS hf_audio_tools)
target_compile_definitions(audio_tools_tests PRIVATE HF_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
