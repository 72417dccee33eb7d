# The built sound bank and music tracks, checked against the game's own sound and music tables.
hf_test(audio_assets_tests
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/audio/AudioAssetsTest.cpp
    LIBS hf_audio_tools services PkgConfig::VORBIS)
target_compile_definitions(audio_assets_tests PRIVATE HF_TEST_ASSET_DIR="${HF_ASSET_DIR}")
