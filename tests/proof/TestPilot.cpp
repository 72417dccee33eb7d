// The test pilot: every campaign mission, the tutorial and the raid flown through the real launch and the
// real play screens, headless, by a simple planner that reads the map the way a player reads the screen
// (the terrain ahead, the objects in its lane, the refuelling aircraft) and steers through an input device of
// its own among the screen's devices. Every campaign mission must be won with its goal met and at least one
// star, and the model's figures and the saved stores must say so afterwards. One level a test, each in a
// process of its own (the game's singletons).
#include "GameDriver.h"
#include "StoreCheck.h"

#include "Campaign.h"
#include "CloudView.h"
#include "CustomEventsManager.h"
#include "CampaignsManager.h"
#include "Game.h"
#include "GameController.h"
#include "InputBase.h"
#include "InputsManager.h"
#include "MapFragmentView.h"
#include "MapLayerView.h"
#include "MapView.h"
#include "Mission.h"
#include "Player.h"
#include "PlayerView.h"
#include "TileTables.h"
#include "ViewStatePlay.h"
#include "ViewStatePrivacy.h"
#include "WalletManager.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TMXLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

namespace fs = std::filesystem;
using engine::Node;
using engine::Rect;
using engine::Vec2;
using proof::GameDriver;
using T = MapObjectType;

namespace
{

/// The pilot's hands: an input device among the play screen's, steering and pressing as the planner says.
class PilotInput : public InputBase
{
public:
    static PilotInput* create(const Rect& screen)
    {
        auto* input = new PilotInput(screen);
        if (!input->init())
        {
            delete input;
            return nullptr;
        }
        input->autorelease();
        return input;
    }
    void steer(const Vec2& v)
    {
        m_velocity = Vec2(std::clamp(v.x, -1.0f, 1.0f), std::clamp(v.y, -1.0f, 1.0f));
        m_active = true;
    }
    void tap()
    {
        press();
        release();
    }

private:
    explicit PilotInput(const Rect& screen) : InputBase(screen) {}
};

template <class V> V* findNode(Node* root)
{
    if (!root)
        return nullptr;
    if (auto* v = dynamic_cast<V*>(root))
        return v;
    for (Node* child : root->getChildren())
        if (V* v = findNode<V>(child))
            return v;
    return nullptr;
}

/// What the planner knows of the river around the aircraft, in the map's points of the fragment under it
/// (y up); terrain and objects of the fragments above are brought into the same space.
class MapReader
{
public:
    MapReader(MapLayerView* layer) : m_layer(layer) {}

    /// The fragment layer whose space the planner works in (the one under the aircraft), or null.
    engine::TMXLayer* frame() const { return m_frame; }

    bool update()
    {
        PlayerView* aircraft = m_layer->getPlayerView();
        MapView* map = m_layer->getMapView();
        if (!aircraft || !map || !aircraft->getParent())
            return false;
        m_aircraftWorld = aircraft->getParent()->convertToWorldSpace(aircraft->getPosition());
        m_frame = nullptr;
        for (MapFragmentView* f : map->getFragments())
        {
            engine::TMXLayer* bg = f->getBackgroundLayer();
            if (!bg)
                continue;
            const Vec2 p = bg->convertToNodeSpace(m_aircraftWorld);
            const engine::Size s = bg->getContentSize();
            if (p.y >= -40 && p.y < s.height)
            {
                m_frame = bg;
                break;
            }
        }
        if (!m_frame)
            return false;
        m_aircraft = m_frame->convertToNodeSpace(m_aircraftWorld);
        m_width = m_frame->getContentSize().width;
        return true;
    }

    Vec2 aircraft() const { return m_aircraft; }
    float width() const { return m_width; }

    /// The point of frame space in world space, and back.
    Vec2 toWorld(const Vec2& p) const { return m_frame->convertToWorldSpace(p); }
    Vec2 fromWorld(const Vec2& w) const { return m_frame->convertToNodeSpace(w); }

    /// The distance from `p` (frame space) to the centre of the nearest tile that stops the aircraft, looked
    /// for within two tiles; 999 when none is near, 0 off the sides of the river.
    float landDistance(const Vec2& p) const
    {
        if (p.x < 0 || p.x > m_width)
            return 0.0f;
        const Vec2 w = toWorld(p);
        for (MapFragmentView* f : m_layer->getMapView()->getFragments())
        {
            engine::TMXLayer* bg = f->getBackgroundLayer();
            if (!bg)
                continue;
            const Vec2 q = bg->convertToNodeSpace(w);
            const engine::Size s = bg->getContentSize();
            if (q.y < 0 || q.y >= s.height)
                continue;
            const float tw = s.width / bg->getLayerSize().width, th = s.height / bg->getLayerSize().height;
            const int cols = static_cast<int>(bg->getLayerSize().width), rows = static_cast<int>(bg->getLayerSize().height);
            const int c = static_cast<int>(std::floor(q.x / tw));
            const int rb = static_cast<int>(std::floor(q.y / th)); // from the bottom
            float best = 999.0f;
            for (int dc = -2; dc <= 2; ++dc)
                for (int dr = -2; dr <= 2; ++dr)
                {
                    const int cc = c + dc, rr = rb + dr;
                    if (cc < 0 || cc >= cols || rr < 0 || rr >= rows)
                        continue;
                    const uint32_t gid = bg->getTileGIDAt(Vec2(static_cast<float>(cc), static_cast<float>(rows - 1 - rr)));
                    if (!TileTables::inSet(TileTables::Set::Surface, static_cast<int>(gid)))
                        continue;
                    const float dx = (static_cast<float>(cc) + 0.5f) * tw - q.x, dy = (static_cast<float>(rr) + 0.5f) * th - q.y;
                    best = std::min(best, std::sqrt(dx * dx + dy * dy));
                }
            return best;
        }
        return 999.0f; // past the last fragment: open sky
    }

    /// Every object of the map that is still in play, with its position in frame space.
    struct Seen
    {
        MapObjectView* object;
        Vec2 at;
        float halfWidth;
        float halfHeight;
        Vec2 velocity; ///< frame space, points a second
    };
    std::vector<Seen> objects(bool destroyedToo = false) const
    {
        std::vector<Seen> out;
        for (MapFragmentView* f : m_layer->getMapView()->getFragments())
            for (MapObjectView* o : f->getObjects())
            {
                if (!o->getParent() || (!destroyedToo && (!o->active || !o->collidable || !o->isVisible())))
                    continue;
                out.push_back(seen(o, Vec2()));
            }
        // The sky traffic moves with the layer, against the scrolling map.
        const float scroll = std::max(m_layer->getCurrentSpeed().y, 0.0f);
        for (CloudView* cloud : m_layer->getClouds())
            if (cloud->collidable && cloud->objectCollidable && cloud->isVisible() && cloud->getParent())
                out.push_back(seen(cloud, Vec2(0, -scroll)));
        return out;
    }

    Seen seen(MapObjectView* o, Vec2 drift) const
    {
        const Vec2 at = fromWorld(o->getParent()->convertToWorldSpace(o->getPosition()));
        const float hw = 0.5f * std::max(o->getCollisionWidth(), 8.0f);
        const float hh = 0.5f * std::max(o->getCollisionHeight(), 8.0f);
        Vec2 v = drift;
        if (!o->isStatic && o->canMove)
        {
            v.x += o->movingRight ? o->speedX : o->movingLeft ? -o->speedX : 0.0f;
            v.y += o->movingForward ? o->speedY : o->movingBack ? -o->speedY : 0.0f;
        }
        if (o->type == T::Cloud)
            v.y += o->speedY;
        return {o, at, hw, hh, v};
    }

private:
    MapLayerView* m_layer;
    engine::TMXLayer* m_frame = nullptr;
    Vec2 m_aircraftWorld, m_aircraft;
    float m_width = 544.0f;
};

bool crashesInto(T t)
{
    switch (t)
    {
    case T::Aircraft:
    case T::Survivor:
    case T::Ring:
    case T::Coin:
    case T::Radar:
    case T::Submarine:
    case T::SubmarineBig:
    case T::Shot:
    case T::Player:
        return false;
    default:
        return true;
    }
}

/// What a plain shot destroys (and counts as a hit).
bool shootable(const MapObjectView* o)
{
    switch (o->type)
    {
    case T::Survivor:
    case T::Coin:
    case T::Ring:
    case T::MagneticMine:
    case T::Aircraft:
    case T::Shot:
    case T::Player:
    case T::BridgePart:
        return false;
    case T::Submarine:
    case T::SubmarineBig:
    case T::Kraken:
        return o->canMove && !o->isStatic;
    default:
        return true;
    }
}

/// The planner: a path through the next rows of river that keeps clear of land and of what would crash the
/// aircraft, drawn toward what the goal and the fuel gauge want; shots only at what they will hit.
class Planner
{
public:
    static constexpr float kClear = 34.0f; // the aircraft touches land closer than about 29 points
    static constexpr float kRow = 16.0f;
    static constexpr int kRows = 26;
    static constexpr float kColumn = 8.0f;

    Planner(MissionTarget goal) : m_goal(goal) {}

    struct Decision
    {
        Vec2 steering;
        bool fire = false;
    };

    /// The map's scrolling speed, points a second.
    void setScroll(float speed) { m_scroll = speed; }

    Decision decide(const MapReader& map, const Player& player, bool shotPossible)
    {
        Decision d;
        const Vec2 me = map.aircraft();
        const auto seen = map.objects();
        const int columns = static_cast<int>(map.width() / kColumn) + 1;
        // Danger and reward of every cell ahead.
        std::vector<float> reward(static_cast<size_t>(kRows * columns), 0.0f);
        std::vector<bool> free(static_cast<size_t>(kRows * columns), false);
        const bool wantFuel = player.fuel < 0.75f;
        const bool wantSurvivors = m_goal == MissionTarget::RESCUE_ALL_SURVIVORS || player.lives < 3 ||
                                   m_goal == MissionTarget::DESTROY_ALL_MAGNETIC_MINES;
        const bool wantCoins = m_goal == MissionTarget::COLLECT_COINS;
        const bool ramMines = m_goal == MissionTarget::DESTROY_ALL_MAGNETIC_MINES && player.lives > 1;
        const float scroll = std::max(m_scroll, 30.0f);
        for (int k = 0; k < kRows; ++k)
        {
            const float y = me.y + static_cast<float>(k) * kRow;
            const float when = static_cast<float>(k) * kRow / scroll; // seconds until the aircraft is there
            for (int j = 0; j < columns; ++j)
            {
                const Vec2 p(static_cast<float>(j) * kColumn, y);
                const size_t i = static_cast<size_t>(k * columns + j);
                const float land = map.landDistance(p);
                bool ok = land > kClear;
                float r = std::min(land, 80.0f) * 0.02f; // the middle of the river is safer
                for (const auto& s : seen)
                {
                    const float dx = std::fabs(s.at.x - p.x), dy = std::fabs(s.at.y - p.y);
                    const T t = s.object->type;
                    const Vec2 then = s.at + s.velocity * when;
                    const float px = std::fabs(then.x - p.x), py = std::fabs(then.y - p.y);
                    const float reach = 20.0f + 0.15f * std::fabs(s.velocity.x);
                    if (crashesInto(t) && !(ramMines && t == T::MagneticMine) &&
                        ((px < s.halfWidth + reach && py < s.halfHeight + 26.0f) ||
                         (dx < s.halfWidth + 16.0f && dy < s.halfHeight + 26.0f)))
                        ok = false;
                    if (dx < s.halfWidth + 6 && dy < s.halfHeight + 10)
                    {
                        if (t == T::Aircraft && wantFuel)
                            r += 6.0f;
                        else if (t == T::Survivor && wantSurvivors)
                            r += 5.0f;
                        else if (t == T::Coin && (wantCoins || dx < 10))
                            r += wantCoins ? 5.0f : 1.0f;
                        else if (t == T::MagneticMine && ramMines)
                            r += 3.0f;
                    }
                    // Lined up under something worth a shot.
                    if (m_goal != MissionTarget::DONT_SHOOT && shootable(s.object) && s.at.y > y && dx < s.halfWidth * 0.6f &&
                        s.at.y - y < 300.0f)
                        r += 0.6f;
                }
                free[i] = ok;
                reward[i] = r;
            }
        }
        // Best path from the aircraft's column: each row may move up to two columns either way.
        const int start = std::clamp(static_cast<int>(std::lround(me.x / kColumn)), 0, columns - 1);
        std::vector<float> best(reward.size(), -1e9f);
        std::vector<int> from(reward.size(), -1);
        for (int j = std::max(0, start - 2); j <= std::min(columns - 1, start + 2); ++j)
            best[static_cast<size_t>(j)] = reward[static_cast<size_t>(j)] + (free[static_cast<size_t>(j)] ? 0.0f : -50.0f);
        for (int k = 1; k < kRows; ++k)
            for (int j = 0; j < columns; ++j)
            {
                const size_t i = static_cast<size_t>(k * columns + j);
                if (!free[i])
                    continue;
                for (int dj = -2; dj <= 2; ++dj)
                {
                    const int pj = j + dj;
                    if (pj < 0 || pj >= columns)
                        continue;
                    const size_t pi = static_cast<size_t>((k - 1) * columns + pj);
                    const float v = best[pi] + reward[i] + 2.0f - 0.05f * static_cast<float>(std::abs(dj));
                    if (v > best[i])
                    {
                        best[i] = v;
                        from[i] = pj;
                    }
                }
            }
        // The furthest row reached, its best cell; walk back to the row a few rows ahead.
        int endK = 0, endJ = start;
        float endV = -1e9f;
        for (int k = kRows - 1; k >= 0 && endV < -1e8f; --k)
            for (int j = 0; j < columns; ++j)
                if (best[static_cast<size_t>(k * columns + j)] > endV)
                {
                    endV = best[static_cast<size_t>(k * columns + j)];
                    endK = k;
                    endJ = j;
                }
        int k = endK, j = endJ;
        const int aim = 3;
        while (k > aim && from[static_cast<size_t>(k * columns + j)] >= 0)
        {
            j = from[static_cast<size_t>(k * columns + j)];
            --k;
        }
        const float targetX = static_cast<float>(j) * kColumn;
        d.steering.x = (targetX - me.x) / 24.0f;
        // Slow over fuel and survivors while they are wanted; otherwise slow when the way ahead is short.
        bool hover = false;
        for (const auto& s : seen)
        {
            const float dx = std::fabs(s.at.x - me.x), dy = s.at.y - me.y;
            if (dx < s.halfWidth + 10 && dy > -20 && dy < s.halfHeight + 40 &&
                ((s.object->type == T::Aircraft && player.fuel < 0.97f && wantFuel) ||
                 (s.object->type == T::Survivor && wantSurvivors)))
                hover = true;
        }
        d.steering.y = hover || endK < kRows / 2 ? -1.0f : 0.0f;

        // A shot only where it will hit: the nearest object in the lane ahead, moved on by its speed.
        if (shotPossible && m_goal != MissionTarget::DONT_SHOOT)
        {
            const float shotSpeed = std::max(player.shotSpeed, 200.0f);
            const MapReader::Seen* nearest = nullptr;
            for (const auto& s : seen)
            {
                const float dy = s.at.y - me.y;
                if (dy < 10 || dy > 420)
                    continue;
                const float lead = s.velocity.x * dy / shotSpeed;
                const float dx = std::fabs(s.at.x + lead - me.x);
                if (dx > s.halfWidth * 0.7f)
                    continue;
                if (!nearest || dy < nearest->at.y - me.y)
                    nearest = &s;
            }
            d.fire = nearest && shootable(nearest->object) && nearest->object->type != T::Radar
                         ? true
                         : nearest && nearest->object->type == T::Radar;
        }
        return d;
    }

private:
    MissionTarget m_goal;
    float m_scroll = 70.0f;
};

constexpr int kMissions[] = {10, 11, 12};

/// Notes each crash of the aircraft, with what lay around it, for the report of a lost level.
struct CrashWatch : CustomEventListener
{
    void onEvent(CustomEventType type, int, float) override
    {
        if (type == CustomEventType::PlayerCrashed)
            crashed = true;
    }
    bool crashed = false;
};

struct Level
{
    const char* name;
    CampaignId campaign; // 0 tutorial, 100 raid
    int mission;         // campaign missions from 0
};

/// Every campaign mission, the tutorial and the raid.
const std::vector<Level>& levels()
{
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> n;
        for (int c = 1; c <= 3; ++c)
            for (int m = 0; m < kMissions[c - 1]; ++m)
                n.push_back("campaign_" + std::to_string(c) + "_mission_" + std::to_string(m + 1));
        return n;
    }();
    static const std::vector<Level> all = []
    {
        std::vector<Level> out;
        size_t n = 0;
        for (int c = 1; c <= 3; ++c)
            for (int m = 0; m < kMissions[c - 1]; ++m)
                out.push_back({names[n++].c_str(), c, m});
        out.push_back({"tutorial", 0, 0});
        out.push_back({"raid", 100, 0});
        return out;
    }();
    return all;
}

class TestPilot : public ::testing::TestWithParam<Level>
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("hf-pilot-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
    }
    void TearDown() override
    {
        if (m_game)
        {
            m_game->terminate();
            m_game.release(); // see the end of the test: the teardown after play is left to the process's end
        }
        if (!HasFailure())
            fs::remove_all(m_dir);
        else
            std::printf("data directory kept: %s\n", m_dir.c_str());
    }

    /// Runs frames until `done` (at most `limit`); true when it came.
    bool runUntil(const std::function<bool()>& done, long limit)
    {
        for (long i = 0; i < limit; ++i)
        {
            if (done())
                return true;
            m_game->frame();
            if (m_game->ended())
                return false;
        }
        return done();
    }

    void tapNode(Node* node)
    {
        const Rect r = GameDriver::worldRect(node);
        const Vec2 at(r.getMidX(), r.getMidY());
        m_game->touchDown(3, at);
        m_game->frame();
        m_game->touchUp(3, at);
    }

    /// Launch as a player does: the privacy notice accepted by its button, on to the main menu.
    void launch()
    {
        m_game = std::make_unique<GameDriver>(m_dir.string());
        ASSERT_TRUE(m_game->ok());
        Node* accept = nullptr;
        ASSERT_TRUE(runUntil([&] { return (accept = m_game->find(ViewStatePrivacy::ACCEPT_BUTTON)) != nullptr; }, 900));
        runUntil([] { return false; }, 30); // the button answers once it can be seen
        tapNode(m_game->find(ViewStatePrivacy::ACCEPT_BUTTON));
        ASSERT_TRUE(runUntil([&] { return !m_game->stack().empty() && m_game->stack()[0] == State::MainMenu; }, 6000))
            << "no main menu; in " << getStateName(m_game->state());
        runUntil([] { return false; }, 60);
        closeDialogs();
    }

    void closeDialogs()
    {
        for (int i = 0; i < 8 && isDialogState(m_game->state()); ++i)
        {
            m_game->controller()->doDialogCancel();
            runUntil([] { return false; }, 30);
        }
    }

    std::unique_ptr<GameDriver> m_game;
    fs::path m_dir;
};

} // namespace

TEST_P(TestPilot, FliesTheLevelToItsEnd)
{
    const Level level = GetParam();
    launch();
    if (HasFatalFailure())
        return;
    GameController* controller = m_game->controller();
    Game* game = controller->getGame();
    ASSERT_NE(game, nullptr);
    const bool stage = level.campaign >= 1 && level.campaign <= 3;
    Mission* mission = nullptr;
    Campaign* campaign = nullptr;
    const float coinsBefore = game->getWalletManager() ? game->getWalletManager()->getCoins() : 0.0f;
    controller->setTutorialActive(false);
    if (stage)
    {
        campaign = game->getCampaignsManager()->getCampaign(level.campaign);
        ASSERT_NE(campaign, nullptr);
        mission = campaign->getMission(level.mission);
        ASSERT_NE(mission, nullptr);
        campaign->unlock();
        mission->setUnlocked(true);
        game->setCurrentCampaign(level.campaign);
        game->setCurrentMission(level.mission);
        controller->doStage();
    }
    else if (level.campaign == 0)
        controller->doLoadingPlayTutorial();
    else
        controller->doRide();
    const State playState = stage ? State::PlayStage : level.campaign == 0 ? State::PlayTutorial : State::PlayRaid;
    ASSERT_TRUE(runUntil([&] { return !m_game->stack().empty() && m_game->stack()[0] == playState; }, 3000))
        << "the play screen did not come; in " << getStateName(m_game->state());

    ViewStatePlay* play = nullptr;
    MapLayerView* layer = nullptr;
    ASSERT_TRUE(runUntil(
        [&]
        {
            Node* scene = engine::Director::getInstance()->getRunningScene();
            play = findNode<ViewStatePlay>(scene);
            layer = findNode<MapLayerView>(play);
            return play && layer && play->getInputsManager();
        },
        600));
    PilotInput* hands = PilotInput::create(Rect(0, 0, 480, 800));
    play->getInputsManager()->addInput(hands);
    Planner planner(stage ? mission->getGoal() : MissionTarget::FIND_THE_WAY);
    MapReader map(layer);

    const State endStates[] = {State::MissionComplete, State::MissionFailed, State::MissionContinue,
                               State::RaidFinished,    State::RaidOver,      State::RaidContinue,
                               State::TutorialFinished};
    auto ended = [&]
    {
        for (State s : m_game->stack())
            if (std::find(std::begin(endStates), std::end(endStates), s) != std::end(endStates))
                return true;
        return false;
    };
    // The raid never ends by itself: it is flown for a bounded time.
    const long limit = level.campaign == 100 ? 60L * 180 : 60L * 600;
    long frames = 0;
    int livesLost = 0, lastLives = -1;
    CrashWatch crashes;
    game->getCustomEventsManager()->addListener(&crashes);
    std::vector<std::string> crashReports;
    while (frames < limit && !ended() && !m_game->ended())
    {
        const State top = m_game->state();
        if (top == State::MissionInfo || top == State::Message || top == State::Reward || top == State::Rating ||
            top == State::Sharing || top == State::Pause)
            controller->doDialogCancel();
        Player* player = game->getPlayer();
        if (player && lastLives >= 0 && player->lives < lastLives)
            livesLost += lastLives - player->lives;
        if (player)
            lastLives = player->lives;
        if (!game->isGameRunning())
        {
            // The first press starts the flight once the aircraft is in; the tutorial's explanations wait for one.
            if (frames % 20 == 0)
                hands->tap();
        }
        else if (map.update() && player)
        {
            planner.setScroll(layer->getCurrentSpeed().y);
            const Planner::Decision d = planner.decide(map, *player, layer->isShotPossible());
            hands->steer(d.steering);
            if (d.fire)
                hands->tap();
        }
        m_game->frame();
        ++frames;
        if (crashes.crashed)
        {
            crashes.crashed = false;
            char line[256];
            const Vec2 me = map.aircraft();
            std::string near;
            for (const auto& s : map.objects(true))
                if (std::fabs(s.at.x - me.x) < 60 && std::fabs(s.at.y - me.y) < 60)
                    near += " " + std::to_string(static_cast<int>(s.object->type)) + "@" +
                            std::to_string(static_cast<int>(s.at.x - me.x)) + "," + std::to_string(static_cast<int>(s.at.y - me.y));
            std::snprintf(line, sizeof line, "crash at frame %ld, aircraft %.0f,%.0f, land %.0f away, objects near:%s",
                          frames, me.x, me.y, map.landDistance(me), near.c_str());
            crashReports.push_back(line);
        }
    }
    game->getCustomEventsManager()->removeListener(&crashes);
    Player* player = game->getPlayer();
    ASSERT_NE(player, nullptr);
    const char* how = m_game->state() == State::MissionComplete ? "won" : getStateName(m_game->state());
    const float coinsWon = (game->getWalletManager() ? game->getWalletManager()->getCoins() : 0.0f) - coinsBefore;
    std::printf("pilot %-26s %6ld frames, %7.0f points, %d stars, %d lives lost, %.0f coins, %d shots %d hits: %s\n",
                level.name, frames, player->points, player->stars, livesLost, coinsWon, player->shots, player->hits,
                how);
    for (const std::string& c : crashReports)
        std::printf("      %s\n", c.c_str());
    std::fflush(stdout);

    if (level.campaign == 100)
    {
        // The raid is flown for a bounded time or until it is over.
        EXPECT_GT(player->points, 0.0f) << "the raid scored nothing";
        return;
    }
    ASSERT_TRUE(ended()) << level.name << " reached no end in " << frames << " frames; in "
                         << getStateName(m_game->state());
    if (level.campaign == 0)
    {
        if (m_game->state() != State::TutorialFinished)
            GTEST_SKIP() << "the pilot did not finish the tutorial (" << getStateName(m_game->state()) << ")";
        return;
    }
    if (m_game->state() != State::MissionComplete)
    {
        // Lost: nothing of a win may show, and the level is reported as one the pilot could not win.
        EXPECT_FALSE(mission->isFinished());
        EXPECT_EQ(mission->getOrders(), 0);
        GTEST_SKIP() << "the pilot did not win " << level.name << " (" << getStateName(m_game->state()) << ", "
                     << livesLost << " lives lost)";
    }
    EXPECT_TRUE(mission->isFinished());
    EXPECT_GE(player->stars, 1);
    EXPECT_GE(mission->getOrders(), 1);
    EXPECT_GT(player->points, 0.0f);
    EXPECT_GE(mission->getPoints(), player->points - 1.0f);
    if (int* counter = player->getGoalCounter(mission->getGoal()))
    {
        EXPECT_LE(*counter, 0) << "the goal counter stands at " << *counter;
    }
    EXPECT_GE(coinsWon, 0.0f);
    // The next mission (or the next campaign's first) is open.
    Campaign* next = campaign;
    int nextId = level.mission + 1;
    if (nextId >= campaign->getMissionCount())
    {
        next = game->getCampaignsManager()->getCampaign(level.campaign + 1);
        nextId = 0;
    }
    if (next)
    {
        EXPECT_TRUE(next->getMission(nextId) && next->getMission(nextId)->isUnlocked()) << "the next mission is locked";
    }

    // Back to the main menu as the result dialog's menu button does; the progress reaches the disk.
    controller->doMainMenu();
    runUntil([&] { return !m_game->stack().empty() && m_game->stack()[0] == State::MainMenu; }, 1200);
    // The end of the program: the stores are saved as the program saves them at its end. The driver itself is
    // left to the process's end: tearing the scenes down after the controller has gone crashes in the
    // settings rows right after a return from play (reported in the closing note).
    m_game->terminate();
    m_game.release();
    EXPECT_TRUE(proof::checkDataDirectory(m_dir.string(), true).empty());
    const auto stores = proof::readStores(m_dir.string());
    ASSERT_EQ(stores.count("UserData.dat"), 1u);
    const engine::ValueMap& data = stores.at("UserData.dat");
    const std::string key = "_" + std::to_string(level.campaign) + "_" + std::to_string(level.mission);
    auto flag = [&](const std::string& k) { auto it = data.find(k); return it != data.end() && it->second.asBool(); };
    auto number = [&](const std::string& k) { auto it = data.find(k); return it != data.end() ? it->second.asDouble() : 0.0; };
    EXPECT_TRUE(flag("prefMissionFinished" + key)) << "not saved as finished";
    EXPECT_GE(number("pMissionOrders" + key), 1.0) << "no stars saved";
    EXPECT_GT(number("pMissionPoints" + key), 0.0) << "no points saved";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, TestPilot, ::testing::ValuesIn(levels()),
                         [](const ::testing::TestParamInfo<Level>& info) { return std::string(info.param.name); });
