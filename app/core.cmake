# app: the application core and screen framework: launch, controller and state stack, frame loop, view
# layers and directors, screen states and the state manager, staged loading, background views, widgets,
# language, skins and logo.
add_library(app STATIC
    ${CMAKE_CURRENT_SOURCE_DIR}/AdCardView.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/BrightnessShader.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/CustomButton.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/CustomDrawNode.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/CustomMenu.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/EventTrace.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/GameApp.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/GameController.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/GameControllerActions.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/GameControllerCallbacks.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/GameLooper.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/GameServicesScreenView.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/LanguageManager.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/LoadingManager.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/LoadingStep.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/LoadingStepAds.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/LoadingStepGame.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/LoadingStepMusic.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/LoadingStepPlay.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/LoadingStepSounds.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/LoadingStepSpritesheets.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/Logo.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/MenuItemCircleSprite.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/MenuItemImageBright.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/MenuItemRectSprite.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ShakeAction.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/State.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ViewBackground.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ViewBackgroundDirector.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ViewBackgroundMain.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ViewBackgroundMapScroll.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ViewDirector.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ViewLayer.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ViewState.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ViewStateManager.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ViewStatePlaceholder.cpp
)
target_include_directories(app PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_include_directories(app SYSTEM PRIVATE ${RAPIDJSON_INCLUDE_DIR})
target_link_libraries(app PUBLIC appbase model services engine platform)
hf_warnings(app)
