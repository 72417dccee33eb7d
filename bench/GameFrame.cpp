// The `game` line: the busiest frame of play. The first mission of the first campaign at night in a storm, rain at its full 250 streaks and
// lightning flashing, a snowstorm field of 200 flakes over it, the objects of the fragment in view crashing
// and exploding in turn, the cockpit on top; the aircraft cannot die (god mode), so the frame stays busy.
#include "GameRun.h"

#include "GameController.h"
#include "GameView.h"
#include "MapFragmentView.h"
#include "MapLayerView.h"
#include "MapObjectView.h"
#include "MapView.h"
#include "ViewStateManager.h"
#include "ViewStatePlayStage.h"

#include "Game.h"

#include <cstdio>

namespace bench
{
namespace
{

class BusyStageFrame : public GameRun
{
public:
    bool prepare(std::string& why)
    {
        if (!launch(480, 800, why))
            return false;
        if (!reachMainMenu(60.0f))
        {
            why = "the main menu did not come up";
            return false;
        }
        GameController* c = controller();
        c->setWeatherEnabled(true);
        c->getGame()->setCurrentCampaign(1);
        c->getGame()->setCurrentMission(0); // missions count from 0
        c->doLoadingPlayStage();
        if (!runUntil(State::PlayStage, 20.0f))
        {
            why = "the stage did not load";
            return false;
        }
        runFor(3.0f);
        for (ViewLayer* layer : c->getViewStateManager()->getViews()) // the briefing lies over the stage
            if (auto* stage = dynamic_cast<ViewStatePlayStage*>(layer))
                m_play = stage;
        m_view = m_play ? m_play->getGameView() : nullptr;
        if (!m_view || !m_view->getMapLayer())
        {
            why = "no game view in the stage";
            return false;
        }
        c->doDialogCancel(); // the briefing
        runFor(1.0f);
        c->setGodMode(true);
        m_play->onPress(nullptr);
        if (!c->getGame()->isGameRunning())
        {
            why = "the stage did not start";
            return false;
        }
        // Night falls and a storm comes (rain, water, storm clouds); a snowstorm's field over it, then the storm's
        // rain again, which the snow had stopped.
        m_view->onTimeOfDayChange(WeatherTimeOfDay::Day, WeatherTimeOfDay::Night);
        m_view->onConditionChange(WeatherCondition::Sunny, WeatherCondition::Storm);
        m_view->updateWeather(WeatherCondition::Sunny, WeatherCondition::Snowstorm);
        m_view->startRain(1000.0f, 60.0f);
        m_view->getMapLayer()->getMapView()->startWaterAnimation(0.2f);
        runFor(5.0f); // rain and snow grow to their counts, the night falls
        setDescription("a night storm under a snowstorm with explosions");
        countArrivals(); // what is there now came before the timing
        m_fragmentsLoaded = m_cloudsSpawned = 0;
        return true;
    }

    void draw() override
    {
        ++m_frame;
        if (m_frame % 40 == 0)
            m_view->onLightning();
        if (m_frame % 10 == 0)
            explodeNext();
        GameRun::draw();
        countArrivals();
    }

    std::string events() const override
    {
        char text[160];
        std::snprintf(text, sizeof text, "%ld frames drawn: %d map fragments loaded, %d clouds spawned, %ld crashes",
                      m_frame, m_fragmentsLoaded, m_cloudsSpawned, m_frame / 10);
        return text;
    }

private:
    /// Crashes the next live object of the fragments in view, and brings back those that have finished.
    void explodeNext()
    {
        MapView* map = m_view->getMapLayer()->getMapView();
        for (MapFragmentView* fragment : map->getFragments())
        {
            if (!map->isFragmentVisible(fragment))
                continue;
            for (MapObjectView* object : fragment->getObjects())
            {
                if (object && object->active && object->isVisible())
                {
                    object->active = false;
                    object->crash();
                    return;
                }
            }
            for (MapObjectView* object : fragment->getObjects())
                if (object && !object->active)
                    object->restart();
        }
    }

    /// Counts the fragments and clouds that came in this frame (each arrives at the end of its list).
    void countArrivals()
    {
        MapLayerView* layer = m_view->getMapLayer();
        const auto& fragments = layer->getMapView()->getFragments();
        const auto& clouds = layer->getClouds();
        const void* lastFragment = fragments.empty() ? nullptr : fragments.back();
        const void* lastCloud = clouds.empty() ? nullptr : clouds.back();
        m_fragmentsLoaded += lastFragment && lastFragment != m_lastFragment ? 1 : 0;
        m_cloudsSpawned += lastCloud && lastCloud != m_lastCloud ? 1 : 0;
        m_lastFragment = lastFragment;
        m_lastCloud = lastCloud;
    }

    ViewStatePlayStage* m_play = nullptr;
    GameView* m_view = nullptr;
    long m_frame = 0;
    const void* m_lastFragment = nullptr;
    const void* m_lastCloud = nullptr;
    int m_fragmentsLoaded = 0;
    int m_cloudsSpawned = 0;
};

} // namespace

std::unique_ptr<GameFrame> makeGameFrame(std::string& why)
{
    auto frame = std::make_unique<BusyStageFrame>();
    if (!frame->prepare(why))
        return nullptr;
    return frame;
}

} // namespace bench
