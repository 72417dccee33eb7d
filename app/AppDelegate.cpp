/*
 * Fits the design size to the device frame, applies the screen settings and runs the first scene;
 * the other two callbacks halt and resume the director's animation.
 */
#include "AppDelegate.h"

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"

using namespace engine;

bool AppDelegate::applicationDidFinishLaunching()
{
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    Size frame = view->getFrameSize();
    // Fixed height when the frame is relatively at least as wide as the design, else fixed width.
    bool wide = frame.width / DESIGN_WIDTH >= frame.height / DESIGN_HEIGHT;
    // A 1080 x 1920 frame gives 2.25 against 2.4, hence FIXED_WIDTH; 1536 x 2048 gives 3.2 against
    // 2.56, hence FIXED_HEIGHT.
    view->setDesignResolutionSize(DESIGN_WIDTH, DESIGN_HEIGHT,
                                  wide ? ResolutionPolicy::FIXED_HEIGHT : ResolutionPolicy::FIXED_WIDTH);

    Application::getInstance()->setKeepScreenOn(true);
    Application::getInstance()->setAccelerometerEnabled(true);

    // Same values as ViewBackgroundMain::kWater, so uncovered areas match the menu backdrop.
    director->setClearColor(Color4B(24, 56, 88, 255));
    Scene* scene = Scene::create();
    if (!scene)
        return false;
    director->runWithScene(scene);
    return true;
}

void AppDelegate::applicationDidEnterBackground() { Director::getInstance()->stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }
