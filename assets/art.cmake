# The art: every frame list under art/frames/ is drawn by hf-art into the sheet and the image files.
# The art is vector: it is drawn at HF_ART_SCALE texels a point (2.25 shows it texel for texel on a 1080 x 1920
# screen; the game keeps every size in points whatever the scale), on up to six threads.
set(HF_ART_SCALE 2.25 CACHE STRING "Texels per design point the sheet and the images are drawn at")
# Rewritten only when the scale changes, so that a new scale draws the art again.
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/art_scale.txt CONTENT "${HF_ART_SCALE}\n")
file(GLOB HF_ART_LISTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/art/frames/*.txt)

# Expands the brace groups of a name ("a_{0..2}" or "b_{x,y}") as hf-art does.
function(hf_art_expand pattern out)
    if(NOT pattern MATCHES "^([^{]*)\\{([^}]*)\\}(.*)$")
        set(${out} "${pattern}" PARENT_SCOPE)
        return()
    endif()
    set(head "${CMAKE_MATCH_1}")
    set(body "${CMAKE_MATCH_2}")
    set(tail "${CMAKE_MATCH_3}")
    set(choices)
    if(body MATCHES "^([0-9]+)\\.\\.([0-9]+)$")
        set(from "${CMAKE_MATCH_1}")
        set(to "${CMAKE_MATCH_2}")
        string(LENGTH "${from}" width)
        foreach(i RANGE ${from} ${to})
            if(from MATCHES "^0." )
                string(LENGTH "${i}" len)
                while(len LESS width)
                    set(i "0${i}")
                    string(LENGTH "${i}" len)
                endwhile()
            endif()
            list(APPEND choices "${i}")
        endforeach()
    else()
        string(REPLACE "," ";" choices "${body}")
    endif()
    hf_art_expand("${tail}" tails)
    set(result)
    foreach(c ${choices})
        foreach(t ${tails})
            list(APPEND result "${head}${c}${t}")
        endforeach()
    endforeach()
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

set(HF_ART_OUTPUTS ${HF_ASSET_DIR}/gfx/sheets/main_sheet.png ${HF_ASSET_DIR}/gfx/sheets/main_sheet.texels
    ${HF_ASSET_DIR}/gfx/sheets/main_sheet.plist)
# Images of at least this many square points also get a texel file, which the game maps instead of decoding.
set(HF_ART_TEXELS_AREA 100000)
foreach(list ${HF_ART_LISTS})
    file(STRINGS ${list} lines REGEX "^[ \t]*(image|nine)[ \t]")
    foreach(line ${lines})
        string(REGEX REPLACE "^[ \t]*[a-z]+[ \t]+([^ \t]+).*$" "\\1" name "${line}")
        set(area 0)
        if(line MATCHES "^[ \t]*image[ \t]+[^ \t]+[ \t]+([0-9]+)x([0-9]+)")
            math(EXPR area "${CMAKE_MATCH_1} * ${CMAKE_MATCH_2}")
        endif()
        hf_art_expand("${name}" names)
        foreach(n ${names})
            list(APPEND HF_ART_OUTPUTS ${HF_ASSET_DIR}/${n})
            if(area GREATER_EQUAL HF_ART_TEXELS_AREA)
                string(REGEX REPLACE "\\.png$" ".texels" t "${n}")
                list(APPEND HF_ART_OUTPUTS ${HF_ASSET_DIR}/${t})
            endif()
        endforeach()
    endforeach()
endforeach()

add_custom_command(OUTPUT ${HF_ART_OUTPUTS}
    COMMAND hf-art --out ${HF_ASSET_DIR} --scale ${HF_ART_SCALE} --jobs 6 --texels-area ${HF_ART_TEXELS_AREA} --font display=${HF_ART_FONT_DISPLAY} --font bold=${HF_ART_FONT_BOLD}
            ${HF_ART_LISTS}
    DEPENDS hf-art ${HF_ART_LISTS} ${CMAKE_CURRENT_BINARY_DIR}/art_scale.txt
    COMMENT "Drawing the art and packing the sprite sheet"
    VERBATIM)
list(APPEND HF_ASSET_OUTPUTS ${HF_ART_OUTPUTS})
