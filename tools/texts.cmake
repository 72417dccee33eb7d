# Text tools: the language-file checker (hf_texts) and the font checker and installer (hf_font).
add_library(hf_text_tools STATIC
    texts/FontCoverage.cpp
    texts/LanguageFile.cpp)
target_include_directories(hf_text_tools PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/texts ${RAPIDJSON_INCLUDE_DIR})
target_link_libraries(hf_text_tools PUBLIC Freetype::Freetype)
hf_warnings(hf_text_tools)

add_executable(hf_texts texts/texts_main.cpp)
target_link_libraries(hf_texts PRIVATE hf_text_tools)
hf_warnings(hf_texts)

add_executable(hf_font texts/font_main.cpp)
target_link_libraries(hf_font PRIVATE hf_text_tools)
hf_warnings(hf_font)
