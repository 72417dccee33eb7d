// The loader: its tick schedule, the progress bar, the programs it registers and the screen it builds ahead.
#include "ScreensFixture.h"

#include "Game.h"
#include "GameLooper.h"
#include "LoadingManager.h"
#include "LoadingStep.h"
#include "StorageConfig.h"
#include "ViewBackgroundDirector.h"
#include "ViewStateLoader.h"

#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/GLProgramState.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <cmath>

using namespace engine;

namespace
{

/// A step that writes "<name><sub-step>@<frame>" for each sub-step it runs and can be told to wait.
class FakeStep : public LoadingStep
{
public:
    FakeStep(std::string name, int count, std::vector<std::string>& log, int waitAt = -1)
        : LoadingStep(nullptr), m_name(std::move(name)), m_countWanted(count), m_log(log), m_waitAt(waitAt)
    {
    }
    void init() override { m_count = m_countWanted; }
    void load() override
    {
        m_log.push_back(m_name + std::to_string(m_current) + "@" +
                        std::to_string(Director::getInstance()->getTotalFrames()));
        if (m_current == m_waitAt)
            m_waiting = true;
    }
    void stopWaiting() { m_waiting = false; }

private:
    std::string m_name;
    int m_countWanted;
    std::vector<std::string>& m_log;
    int m_waitAt;
};

class LoaderTest : public ScreensTest
{
protected:
    ViewStateLoader* makeLoader()
    {
        ViewStateLoader* loader = ViewStateLoader::create();
        loader->setup(m_controller.get());
        return loader;
    }

    /// The shown part of the fill, in percent of its image.
    static float filled(const ViewStateLoader* loader)
    {
        return 100.0f * loader->getProgressBarInner()->getTextureRect().size.width /
               loader->getProgressRect().size.width;
    }

    FakeStep* addFake(LoadingManager& manager, const char* name, int count, int waitAt = -1)
    {
        auto* step = new FakeStep(name, count, m_steps, waitAt);
        step->init();
        manager.addStep(step);
        return step;
    }

    std::vector<std::string> m_steps;
};

} // namespace

TEST_F(LoaderTest, OneUnitPerTickWhileTheBarFillsToTheWholeImageAndNoFurther)
{
    loadGame(); // the fake steps load nothing; the start at the end needs the game
    ViewStateLoader* loader = makeLoader();
    EXPECT_EQ(loader->getName(), "StateLoader");
    EXPECT_TRUE(loader->isHoldsPredecessors());
    EXPECT_TRUE(loader->handleBackButton());
    auto manager = std::make_unique<LoadingManager>();
    addFake(*manager, "a", 1);
    addFake(*manager, "b", 2);
    addFake(*manager, "c", 2);
    LoadingManager* steps = manager.get();
    loader->setLoadingManager(std::move(manager));
    ASSERT_NE(loader->getProgressBarInner(), nullptr);
    EXPECT_EQ(loader->getProgressRect().origin, Vec2::ZERO);
    EXPECT_EQ(filled(loader), 0.0f);

    show(loader); // no screen to wait for: the in-animation ends at the next frame
    std::vector<float> shown{filled(loader)};
    int ticks = 0;
    while (ticks < 20 && m_controller->getCurrentState() == State::None)
    {
        const int before = steps->getCountedCalls();
        frames(1);
        if (steps->getCountedCalls() != before)
        {
            ++ticks;
            shown.push_back(filled(loader));
        }
    }
    // Counted calls over a total of 5: a0, a closes, b0, b1, b closes, c0; the loop ends in the tick that
    // starts the last step, whose second sub-step never runs.
    EXPECT_EQ(shown, (std::vector<float>{0, 20, 40, 60, 80, 100, 100}));
    ASSERT_EQ(m_steps.size(), 4u);
    EXPECT_EQ(m_steps[0].substr(0, 2), "a0");
    EXPECT_EQ(m_steps[1].substr(0, 2), "b0");
    EXPECT_EQ(m_steps[2].substr(0, 2), "b1");
    EXPECT_EQ(m_steps[3].substr(0, 2), "c0");
    EXPECT_EQ(steps->getProgress(), 120);
    EXPECT_FLOAT_EQ(loader->getProgressBarInner()->getContentSize().width, loader->getProgressRect().size.width);

    // The programs are registered by the start of the loading.
    for (const char* name :
         {ViewStateLoader::SHADER_BRIGHTNESS, ViewStateLoader::SHADER_GLOBE, ViewStateLoader::SHADER_DARKNESS})
        EXPECT_NE(GLProgramCache::getInstance()->getGLProgram(name), nullptr) << name;
}

TEST_F(LoaderTest, WaitingStepHoldsTheBarAndIsPolledEvery50ms)
{
    loadGame();
    ViewStateLoader* loader = makeLoader();
    auto manager = std::make_unique<LoadingManager>();
    addFake(*manager, "a", 1);
    FakeStep* waiting = addFake(*manager, "w", 2, 0);
    addFake(*manager, "z", 1);
    loader->setLoadingManager(std::move(manager));
    show(loader);

    // Run until the waiting sub-step has run.
    for (int i = 0; i < 30 && m_steps.size() < 2; ++i)
        frames(1);
    ASSERT_EQ(m_steps.size(), 2u);
    ASSERT_EQ(m_steps[1].substr(0, 3), "w0@");
    const int waitFrame = std::stoi(m_steps[1].substr(3));
    const float bar = filled(loader);

    // The tick after the waiting sub-step finds it waiting and polls again 0.05 s (three frames) later: the
    // release right after that poll is seen only then, and the bar does not move meanwhile.
    frames(1);
    waiting->stopWaiting();
    frames(2);
    EXPECT_EQ(m_steps.size(), 2u);
    EXPECT_EQ(filled(loader), bar);
    frames(1);
    ASSERT_EQ(m_steps.size(), 3u);
    EXPECT_EQ(m_steps[2], "w1@" + std::to_string(waitFrame + 4));
    EXPECT_GT(filled(loader), bar);
}

TEST_F(LoaderTest, RealStepsShowTheirProgressThenTheMainMenuIsBuiltAheadBehindTheOpeningGates)
{
    ViewBackgroundDirector* background = ViewBackgroundDirector::create();
    background->setController(m_controller.get());
    m_scene->addChild(background, -1);
    m_controller->setViewBackgroundDirector(background);
    writeSettings({{"prefIntroOnLaunch", false}});
    ASSERT_FALSE(m_controller->isIntroOnLaunch());

    ViewStateLoader* loader = makeLoader();
    RefPtr<ViewStateLoader> keep(loader);
    LoadingManager* steps = loader->getLoadingManager();
    ASSERT_EQ(steps->getTotal(), 16);
    show(loader);
    std::vector<int> shown;
    for (int i = 0; i < 200 && m_controller->getCurrentState() == State::None; ++i)
    {
        const int before = steps->getCountedCalls();
        frames(1);
        if (steps->getCountedCalls() != before)
            shown.push_back(static_cast<int>(std::lround(filled(loader))));
    }
    EXPECT_EQ(shown,
              (std::vector<int>{6, 12, 18, 25, 31, 37, 43, 50, 56, 62, 68, 75, 81, 87, 93, 100, 100, 100, 100, 100}));

    // The end: frame loop started, menu music, demo map behind the menu, the main menu built ahead.
    EXPECT_EQ(m_controller->getCurrentState(), State::MainMenu);
    ASSERT_NE(m_controller->getLooper(), nullptr);
    EXPECT_TRUE(m_controller->getLooper()->isLooping());
    EXPECT_EQ(m_recorder->only("event 39").size(), 1u);
    EXPECT_EQ(m_recorder->only("event 45").size(), 0u);
    EXPECT_NE(m_controller->getGame()->getMapBackground(), nullptr);
    EXPECT_NE(background->getCurrentView(), nullptr);
    ViewState* next = loader->getNextView();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getState(), State::MainMenu);
    EXPECT_FALSE(next->isAddOnTop());
    EXPECT_EQ(next->getController(), m_controller.get());

    // The state manager shows it: the gates open in 0.6 s, after which the menu comes in.
    show(next);
    EXPECT_FLOAT_EQ(loader->getOutDuration(), 0.6f);
    EXPECT_FALSE(loader->getProgressBarInner()->isVisible());
    EXPECT_LT(next->getLocalZOrder(), loader->getLocalZOrder());
    run(0.55f);
    EXPECT_NE(loader->getParent(), nullptr);
    run(0.1f);
    EXPECT_EQ(loader->getParent(), nullptr);
}

TEST_F(LoaderTest, IntroOnLaunchBuildsTheIntroAndLoadsNoDemoMap)
{
    loadGame();
    ASSERT_TRUE(m_controller->isIntroOnLaunch()); // the default
    ViewStateLoader* loader = makeLoader();
    auto manager = std::make_unique<LoadingManager>();
    addFake(*manager, "a", 1);
    loader->setLoadingManager(std::move(manager));
    show(loader);
    run(0.1f);
    EXPECT_EQ(m_controller->getCurrentState(), State::None); // 0.1 s after the end
    run(0.1f);
    EXPECT_EQ(m_controller->getCurrentState(), State::Intro);
    EXPECT_EQ(m_recorder->only("event"), std::vector<std::string>{"event 45"});
    EXPECT_EQ(m_controller->getGame()->getMapBackground(), nullptr);
    ASSERT_NE(loader->getNextView(), nullptr);
    EXPECT_EQ(loader->getNextView()->getState(), State::Intro);
}

namespace
{

/// A loader whose screen built ahead cannot be made.
class LoaderWithoutNextScreen : public ViewStateLoader
{
public:
    static LoaderWithoutNextScreen* make()
    {
        auto* view = new LoaderWithoutNextScreen();
        view->init();
        view->autorelease();
        return view;
    }

protected:
    ViewState* createNextView(State) override { return nullptr; }
};

} // namespace

TEST_F(LoaderTest, NextScreenThatCannotBeBuiltLeavesTheScreenToTheStateManager)
{
    loadGame();
    LoaderWithoutNextScreen* loader = LoaderWithoutNextScreen::make();
    loader->setup(m_controller.get());
    auto manager = std::make_unique<LoadingManager>();
    addFake(*manager, "a", 1);
    loader->setLoadingManager(std::move(manager));
    show(loader);
    run(0.3f);
    // The state still changes; with no screen built ahead the state manager builds the intro itself.
    EXPECT_EQ(m_controller->getCurrentState(), State::Intro);
    EXPECT_EQ(loader->getNextView(), nullptr);
}

namespace
{

/// One texel of `texel` drawn by a sprite with the program registered as `name` and `uniforms`, over black.
Color4B drawWith(const char* name, std::initializer_list<std::pair<const char*, float>> uniforms, Color4B texel)
{
    const uint8_t px[4] = {texel.r, texel.g, texel.b, texel.a};
    RefPtr<Texture2D> texture = RefPtr<Texture2D>::adopt(new Texture2D());
    if (!texture->initWithRGBA(px, 1, 1))
        return {};
    RefPtr<Sprite> sprite(Sprite::createWithTexture(texture.get()));
    RefPtr<GLProgramState> state(GLProgramState::create(GLProgramCache::getInstance()->getGLProgram(name)));
    if (!sprite || !state)
        return {};
    for (const auto& [uniform, value] : uniforms)
        state->setUniformFloat(uniform, value);
    sprite->setGLProgramState(state.get());
    sprite->setPosition(0.5f, 0.5f);
    Renderer renderer;
    renderer.beginFrame(1, 1, Color4B(0, 0, 0, 255));
    sprite->visit(renderer, AffineTransform::identity(), FLAGS_TRANSFORM_DIRTY);
    renderer.endFrame();
    return renderer.pixelAt(0, 0);
}

} // namespace

TEST_F(LoaderTest, RegisteredProgramsComputeTheirFormulas)
{
    ViewStateLoader::registerPrograms();
    GLProgramCache* cache = GLProgramCache::getInstance();
    const char* bright = ViewStateLoader::SHADER_BRIGHTNESS;
    const char* dark = ViewStateLoader::SHADER_DARKNESS;

    struct ColourCase
    {
        const char* program;
        std::initializer_list<std::pair<const char*, float>> uniforms;
        Color4B in, out;
    };
    const ColourCase colours[] = {
        {bright, {{"f_bright", 1.0f}}, {100, 50, 200, 255}, {100, 50, 200, 255}},
        {bright, {{"f_bright", 1.15f}}, {100, 50, 200, 255}, {115, 58, 230, 255}},
        {bright, {{"f_bright", 2.0f}}, {100, 50, 200, 255}, {200, 100, 255, 255}},
        {dark, {{"f_value", 0.0f}, {"f_light", 1.0f}}, {120, 60, 30, 255}, {120, 60, 30, 255}},
        {dark, {{"f_value", -0.2f}, {"f_light", 1.0f}}, {200, 150, 100, 255}, {149, 99, 49, 255}},
        {dark, {{"f_value", -0.4f}, {"f_light", 1.0f}}, {255, 255, 0, 255}, {255, 255, 0, 255}}, // yellow light
        {dark, {{"f_value", -0.4f}, {"f_light", 1.0f}}, {255, 254, 0, 255}, {153, 152, 0, 255}},
        {dark, {{"f_value", 0.0f}, {"f_light", 1.5f}}, {100, 100, 100, 255}, {150, 150, 150, 255}},
    };
    for (const ColourCase& c : colours)
    {
        const Color4B out = drawWith(c.program, c.uniforms, c.in);
        SCOPED_TRACE(std::string(c.program) + " " + std::to_string(c.in.r) + "," + std::to_string(c.in.g) + "," +
                     std::to_string(c.in.b));
        EXPECT_NEAR(out.r, c.out.r, 1);
        EXPECT_NEAR(out.g, c.out.g, 1);
        EXPECT_NEAR(out.b, c.out.b, 1);
        EXPECT_EQ(out.a, c.out.a);
    }

    // The globe over a 4 x 4 texture of one colour, region = whole texture of 100 x 100 pixels.
    GLProgram* globe = cache->getGLProgram(ViewStateLoader::SHADER_GLOBE);
    ASSERT_NE(globe, nullptr);
    std::vector<uint8_t> pixels(4 * 4 * 4);
    for (size_t i = 0; i < pixels.size(); i += 4)
    {
        pixels[i] = 128;
        pixels[i + 1] = 64;
        pixels[i + 2] = 255;
        pixels[i + 3] = 255;
    }
    RefPtr<Texture2D> texture = RefPtr<Texture2D>::adopt(new Texture2D());
    ASSERT_TRUE(texture->initWithRGBA(pixels.data(), 4, 4));
    const float diffuse = 1.0f / std::sqrt(1.5f); // the light straight onto the lens's centre
    struct GlobeCase
    {
        float radiusPow;
        Vec2 at;
        bool inside;
        float shade; // per channel factor before the texel, when inside
    };
    const GlobeCase globes[] = {
        {0.2f, {0.5f, 0.5f}, true, 0.5f * (diffuse + 1.0f)}, // the centre
        {0.2f, {0.05f, 0.5f}, false, 0.0f},                  // beyond the radius: transparent
        {1.0f, {0.02f, 0.02f}, true, -1.0f},                 // a radius beyond the lens: no root of a negative
        {1.0f, {0.98f, 0.3f}, true, -1.0f},
    };
    for (const GlobeCase& c : globes)
    {
        const float u[] = {100, 100, 0.0f, c.radiusPow, 0, 0, 100, 100};
        FragmentInput in;
        in.texture = texture.get();
        in.texel = Color4F(0.5f, 0.25f, 1.0f, 1.0f);
        in.vertexColor = Color4F(1, 1, 1, 1);
        in.texCoord = c.at;
        const Color4F out = globe->getFragmentFunction()(in, u);
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y) + " r " + std::to_string(c.radiusPow));
        for (float channel : {out.r, out.g, out.b, out.a})
            EXPECT_TRUE(std::isfinite(channel));
        if (!c.inside)
        {
            EXPECT_EQ(out.a, 0.0f);
            EXPECT_EQ(out.r, 0.0f);
            continue;
        }
        EXPECT_NEAR(out.a, 1.0f, 1e-3f);
        if (c.shade >= 0.0f)
        {
            EXPECT_NEAR(out.r, c.shade * 128.0f / 255.0f, 0.01f);
            EXPECT_NEAR(out.b, c.shade, 0.01f);
        }
    }
}
