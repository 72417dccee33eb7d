# The fuzz preset: every library built for libFuzzer's coverage with the address and undefined-behaviour
# sanitizers (clang only); the fuzz targets of tests/fuzz link the fuzzer's own main.
if(HF_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "HF_FUZZ needs clang (the fuzz preset sets it)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
