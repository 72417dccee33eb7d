// Shared set-up of the play-world tests: a headless director, the controller with its game model loaded, the
// built sprite sheet, and small tile-map fragments written for a test into a temporary folder.
#pragma once

#include "AppFixture.h"
#include "MapContainer.h"
#include "MapFragment.h"
#include "MapObjectView.h"
#include "MapViewListener.h"
#include "Player.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

/// One object of a test fragment: its type word, its position (lower-left, y up, as the game reads it), its size
/// and its custom properties as (name, "type:value") with type bool, float or string.
struct TestObject
{
    using Properties = std::vector<std::pair<std::string, std::string>>;
    TestObject() = default;
    TestObject(std::string t, float px, float py, float w = 0, float h = 0, Properties p = {})
        : type(std::move(t)), x(px), y(py), width(w), height(h), properties(std::move(p))
    {
    }

    std::string type;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    Properties properties;
};

/// A plain map object for the tests: no look, a fixed collision size, the kind it is given.
class Probe : public MapObjectView
{
public:
    static Probe* create(MapObjectType kind, float collisionWidth = 40.0f, float collisionHeight = 40.0f);
    bool init() override { return Node::init(); }
    void term() override {}
    bool load() override { return true; }
    float getCollisionWidth() const override { return m_width; }
    float getCollisionHeight() const override { return m_height; }

private:
    float m_width = 40.0f;
    float m_height = 40.0f;
};

/// Every notification of a map view, one line each, in order.
class RecordingListener : public MapViewListener
{
public:
    void onCollisionStart(MapObjectView* a, MapObjectView* b) override;
    void onCollisionEnd(MapObjectView* a, MapObjectView* b) override;
    void onCollisionWithGround(MapObjectView* object) override;
    void onCollisionWithWater(MapObjectView* object, bool b1, bool b2, bool b3, bool b4, bool b5, bool b6, bool b7,
                              bool b8, bool b9) override;
    void onMapViewLooped() override { log.push_back("looped"); }
    void onMapViewEnded() override { log.push_back("ended"); }
    void onFragmentActivated(MapFragment* f) override { log.push_back("on " + f->getName()); }
    void onFragmentDeactivated(MapFragment* f) override { log.push_back("off " + f->getName()); }
    /// The lines that begin with `prefix`.
    std::vector<std::string> with(const std::string& prefix) const;

    std::vector<std::string> log;
    std::vector<std::pair<MapObjectView*, MapObjectView*>> starts;
    std::vector<std::pair<MapObjectView*, MapObjectView*>> ends;
    std::vector<MapObjectView*> grounds;
    std::vector<std::pair<bool, bool>> waters; ///< (b1, b6)
};

/// The director, the controller, its model and the sheet, fresh for each test.
class WorldTest : public ControllerTest
{
protected:
    void SetUp() override;

    /// Writes a fragment of `columns` x `rows` tiles of 32 points whose background id at (column, row) is
    /// `gid(column, row)` (row 0 at the top), with `objects`; returns its file path. `background` false writes
    /// the layer under another name.
    std::string writeFragment(const std::string& name, int columns, int rows, const std::function<int(int, int)>& gid,
                              const std::vector<TestObject>& objects = {}, bool background = true);
    /// A fragment of plain water (id 1) with land (id 6) in the first and last `bank` columns.
    std::string writeRiver(const std::string& name, int rows, const std::vector<TestObject>& objects = {},
                           int columns = 17, int bank = 4);
    /// A container of `files`.
    MapContainer& map(const std::vector<std::string>& files, bool dynamic, bool looping);
    /// The player model of the loaded game.
    Player* player() const;
    /// Events of the custom-event fan-out since the test began (or the last `events.clear()`), as (type, value).
    std::vector<std::pair<int, int>>& events();
    /// The number of recorded events of `type`.
    int count(int type) const;

    std::vector<std::unique_ptr<MapContainer>> maps;

private:
    class EventRecorder;
    std::shared_ptr<EventRecorder> m_recorder;
};
