# Tests of the application core: controller, state stack and flows, view layers and directors, the state
# manager, staged loading, language, widgets and the launch.
hf_test(app_tests
    SOURCES
        ${CMAKE_CURRENT_SOURCE_DIR}/core/AppFixture.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/core/GameControllerStateTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/core/GameControllerFlowTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/core/ViewDirectorTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/core/ViewStateManagerTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/core/LoadingManagerTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/core/LanguageManagerTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/core/WidgetsTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/core/GameAppTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/core/GameServicesScreenViewTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/core/ViewBackgroundMainTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/core/AdCardViewTest.cpp
    LIBS app screens)
