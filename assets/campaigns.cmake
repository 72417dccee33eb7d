# Mission files: copied as they are into ${HF_ASSET_DIR}/campaigns/. The target campaign_files builds just
# these (the model's tests depend on it).
file(GLOB_RECURSE HF_CAMPAIGN_SOURCES CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/campaigns
    ${CMAKE_CURRENT_SOURCE_DIR}/campaigns/*.txt)
set(HF_CAMPAIGN_OUTPUTS)
foreach(rel ${HF_CAMPAIGN_SOURCES})
    set(src ${CMAKE_CURRENT_SOURCE_DIR}/campaigns/${rel})
    set(out ${HF_ASSET_DIR}/campaigns/${rel})
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${out}
        DEPENDS ${src}
        COMMENT "Mission file campaigns/${rel}"
        VERBATIM)
    list(APPEND HF_CAMPAIGN_OUTPUTS ${out})
endforeach()
list(APPEND HF_ASSET_OUTPUTS ${HF_CAMPAIGN_OUTPUTS})
add_custom_target(campaign_files DEPENDS ${HF_CAMPAIGN_OUTPUTS})
