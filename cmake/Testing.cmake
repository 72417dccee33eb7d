# hf_test(name SOURCES ... LIBS ...): one GoogleTest program whose cases ctest discovers.
function(hf_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
    hf_warnings(${name})
    gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        # Two properties, not one list: a list here would be split at its semicolon.
        PROPERTIES ENVIRONMENT "HF_ASSETS=${HF_ASSET_DIR}"
        ENVIRONMENT_MODIFICATION "HF_SOURCE=set:${PROJECT_SOURCE_DIR}"
        DISCOVERY_TIMEOUT 60)
endfunction()
