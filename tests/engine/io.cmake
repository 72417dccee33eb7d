# Tests of values, files, property lists, input scripts and the application's options.
hf_test(engine_io_tests
    SOURCES
        io/ValueTest.cpp
        io/Base64Test.cpp
        io/PlistTest.cpp
        io/FileUtilsTest.cpp
        io/InputScriptTest.cpp
        io/ApplicationOptionsTest.cpp
        io/ApplicationTest.cpp
    LIBS engine)
target_include_directories(engine_io_tests PRIVATE ${PROJECT_SOURCE_DIR}/engine/src)
