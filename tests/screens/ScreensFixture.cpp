/*
 * Surrounds each test with a running scene, a view host and an initialised controller, then lets
 * one recorder collect what the controller, its game and the game's custom events report. The test
 * drives screens through the host and reads the recorder's log afterwards. Set-up registers the
 * recorder last, so the log holds nothing from the controller's own start. Tear-down goes the
 * other way: views first, then the listeners, the controller and the recorder.
 */
#include "ScreensFixture.h"

#include "Game.h"
#include "StorageConfig.h"

using namespace engine;

ScreenHost* ScreenHost::create()
{
    auto* host = new ScreenHost();
    if (!host->init())
    {
        delete host;
        return nullptr;
    }
    // The caller gets no reference of its own, so the host must be retained or given a parent
    // before the autorelease pool drains.
    host->autorelease();
    return host;
}

void Recorder::onEvent(CustomEventType type, int value, float amount)
{
    // The weather's sound loops (lightning, rain, storm and snow on and off) follow the level's weather, which
    // the play screen's game view starts; they tell nothing of the screens' own flow.
    const int n = static_cast<int>(type);
    // A range test, so it relies on the weather types standing together in the enum; a type
    // inserted between the two ends would vanish from the log too.
    if (n >= static_cast<int>(CustomEventType::Lightning) && n <= static_cast<int>(CustomEventType::SnowstormOff))
        return;
    log.push_back("event " + std::to_string(static_cast<int>(type)));
}

void Recorder::onStateChanged()
{
    log.push_back("state " + std::to_string(toInt(m_controller->getCurrentState())));
}

std::vector<std::string> Recorder::only(const std::string& prefix) const
{
    std::vector<std::string> lines;
    // Searching backwards from position 0 can match only at the start of the line; an empty prefix
    // matches every line.
    for (const std::string& line : log)
        if (line.rfind(prefix, 0) == 0)
            lines.push_back(line);
    return lines;
}

int Recorder::count(const std::string& line) const
{
    int n = 0;
    for (const std::string& l : log)
        n += l == line ? 1 : 0;
    return n;
}

void ScreensTest::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(HeadlessTest::SetUp());
    m_scene = Scene::create();
    m_director->runWithScene(m_scene);
    m_host = ScreenHost::create();
    m_hostKeep = m_host;
    m_scene->addChild(m_host);

    m_controller = std::make_unique<GameController>();
    m_controller->init();
    m_controller->setMainScene(m_scene);
    m_controller->loadStorageConfig();
    m_recorder = std::make_unique<Recorder>(m_controller.get());
    m_controller->addListener(m_recorder.get());
    m_controller->getGame()->addListener(m_recorder.get());
    m_controller->getGame()->getCustomEventsManager()->addListener(m_recorder.get());
}

void ScreensTest::TearDown()
{
    if (m_host)
        m_host->removeAllViews();
    m_hostKeep.reset();
    // gtest runs TearDown even after a fatal failure in SetUp, so the controller may not exist
    // yet.
    if (m_controller)
    {
        if (Game* game = m_controller->getGame())
        {
            game->removeListener(m_recorder.get());
            game->getCustomEventsManager()->removeListener(m_recorder.get());
        }
        m_controller->removeListener(m_recorder.get());
        m_controller->term();
        m_controller.reset();
    }
    // Released after the controller, which held it as a raw listener pointer.
    m_recorder.reset();
    HeadlessTest::TearDown();
}

void ScreensTest::show(ViewState* view)
{
    // A null view ends only this helper; the calling test goes on unless it checks for the fatal
    // failure.
    ASSERT_NE(view, nullptr);
    m_host->changeView(view, true);
}

void ScreensTest::loadGame()
{
    loadGameModel(*m_controller);
}

void ScreensTest::writeSettings(std::initializer_list<std::pair<const char*, bool>> values)
{
    StorageConfig* config = StorageConfig::getInstance();
    for (const auto& [key, value] : values)
        config->setBoolForKey(key, value);
    config->save();
    // The values must be saved before the instance goes, as the reload below has to find them in
    // the file.
    StorageConfig::destroyInstance();
    m_controller->loadStorageConfig();
}

bool ScreensTest::savedSetting(const char* key, bool defaultValue)
{
    return SettingsFile().getBoolForKey(key, defaultValue);
}
