# Compiler warnings shared by every target of the project.
function(hf_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
    if(HF_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
