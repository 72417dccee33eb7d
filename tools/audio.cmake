# Sound tools: the effect synthesiser with its bank writer (hf_sfxbank) and the score renderer (hf_music).
# They run at build time on every asset change, so they are optimised even in Debug builds.
add_library(hf_audio_tools STATIC
    audio/LoopSeam.cpp
    audio/MusicSynth.cpp
    audio/Score.cpp
    audio/SfxParams.cpp
    audio/SfxSynth.cpp
    audio/VorbisWriter.cpp
    audio/WavWriter.cpp)
target_include_directories(hf_audio_tools PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/audio)
target_link_libraries(hf_audio_tools PUBLIC PkgConfig::VORBIS)
target_compile_options(hf_audio_tools PRIVATE -O2)
hf_warnings(hf_audio_tools)

add_executable(hf_sfxbank audio/sfxbank_main.cpp)
target_link_libraries(hf_sfxbank PRIVATE hf_audio_tools)
hf_warnings(hf_sfxbank)

add_executable(hf_music audio/music_main.cpp)
target_link_libraries(hf_music PRIVATE hf_audio_tools)
hf_warnings(hf_music)
