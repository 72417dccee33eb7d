# Fonts from Debian's font packages (see assets/fonts/README.md), found at configure time and installed at
# build time as fonts/<role>_font.ttf with fonts/LICENSE-<role>_font.txt beside them. The installer refuses a
# font that lacks a Polish letter or any character of the language files.
set(HF_LANG_TEXTS ${CMAKE_CURRENT_SOURCE_DIR}/texts/en.json ${CMAKE_CURRENT_SOURCE_DIR}/texts/pl.json)

# hf_add_font(role package font-file licence-file...)
function(hf_add_font role package font)
    string(TOUPPER ${role} upper)
    find_file(HF_FONT_${upper} ${font}
        PATHS /usr/share/fonts/truetype /usr/share/fonts/opentype
        PATH_SUFFIXES quicksand roboto/unhinted/RobotoTTF roboto/unhinted bebas-neue
        NO_DEFAULT_PATH)
    set(licenses)
    foreach(license ${ARGN})
        if(EXISTS ${license})
            list(APPEND licenses ${license})
        else()
            set(HF_FONT_${upper} HF_FONT_${upper}-NOTFOUND)
        endif()
    endforeach()
    if(NOT HF_FONT_${upper})
        message(WARNING "fonts/${role}_font.ttf is not built: install the Debian package ${package} "
                        "(scripts/install-deps.sh installs everything in scripts/packages.txt)")
        return()
    endif()
    set(out ${HF_ASSET_DIR}/fonts/${role}_font.ttf)
    set(license_out ${HF_ASSET_DIR}/fonts/LICENSE-${role}_font.txt)
    add_custom_command(OUTPUT ${out} ${license_out}
        COMMAND hf_font --font ${HF_FONT_${upper}} --out ${out} --license-out ${license_out}
                --license ${licenses} --texts ${HF_LANG_TEXTS}
        DEPENDS hf_font ${HF_FONT_${upper}} ${licenses} ${HF_LANG_TEXTS}
        COMMENT "Installing fonts/${role}_font.ttf"
        VERBATIM)
    set(HF_ASSET_OUTPUTS ${HF_ASSET_OUTPUTS} ${out} ${license_out} PARENT_SCOPE)
endfunction()

hf_add_font(menu fonts-quicksand Quicksand-Bold.ttf /usr/share/doc/fonts-quicksand/copyright)
hf_add_font(main fonts-roboto-unhinted Roboto-Medium.ttf
    /usr/share/doc/fonts-roboto-unhinted/copyright /usr/share/common-licenses/Apache-2.0)
hf_add_font(caption fonts-bebas-neue BebasNeue-Regular.otf /usr/share/doc/fonts-bebas-neue/copyright)
