# Language files: assets/texts/{en,pl}.json, checked against each other and against the required keys, then
# installed as langs/en.json and langs/pl.json.
set(HF_LANG_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/texts/en.json ${CMAKE_CURRENT_SOURCE_DIR}/texts/pl.json)
set(HF_LANG_REQUIRED ${CMAKE_CURRENT_SOURCE_DIR}/texts/required_keys.txt)
set(HF_LANG_OUTPUTS ${HF_ASSET_DIR}/langs/en.json ${HF_ASSET_DIR}/langs/pl.json)
add_custom_command(OUTPUT ${HF_LANG_OUTPUTS}
    COMMAND hf_texts --required ${HF_LANG_REQUIRED} --out ${HF_ASSET_DIR}/langs ${HF_LANG_SOURCES}
    DEPENDS hf_texts ${HF_LANG_SOURCES} ${HF_LANG_REQUIRED}
    COMMENT "Checking and installing the language files"
    VERBATIM)
list(APPEND HF_ASSET_OUTPUTS ${HF_LANG_OUTPUTS})
