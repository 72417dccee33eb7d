/*
 * Prepares the world that the play-world tests run in and records what it reports back. Set-up
 * builds on the controller fixture, loads the model and sprite sheet, attaches an event recorder
 * and copies the tile image into the temporary folder. Tests then write small maps there as text,
 * wrap them in containers the fixture owns, and hand those to the views. What happens comes back
 * along two paths: map notifications go to a listener that keeps text lines and object pointers,
 * and game events go to the recorder, which tests read, clear and count.
 */
#include "WorldFixture.h"

#include "CustomEventListener.h"
#include "CustomEventsManager.h"
#include "Game.h"

#include "engine/SpriteFrameCache.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace
{
constexpr const char* kSheet = "gfx/sheets/main_sheet.plist";

// Gives the kind as its number, or "null" for no object, so a notification without an object can
// still be logged.
std::string name(const MapObjectView* o)
{
    return o ? std::to_string(static_cast<int>(o->type)) : "null";
}
} // namespace

// The probe is autoreleased: the caller owns no reference and must add it to a parent or retain it
// to keep it.
Probe* Probe::create(MapObjectType kind, float collisionWidth, float collisionHeight)
{
    auto* p = new Probe();
    p->init();
    p->autorelease();
    p->type = kind;
    p->m_width = collisionWidth;
    p->m_height = collisionHeight;
    // The collision box is 70% of the content size, so the default 40 points give a content size
    // of about 57.1.
    p->setContentSize(engine::Size(collisionWidth / 0.7f, collisionHeight / 0.7f));
    return p;
}

// The text keeps the kinds as they were at the time of the call, while the pairs hold bare
// pointers that are valid only as long as the objects live.
void RecordingListener::onCollisionStart(MapObjectView* a, MapObjectView* b)
{
    log.push_back("start " + name(a) + " " + name(b));
    starts.emplace_back(a, b);
}

void RecordingListener::onCollisionEnd(MapObjectView* a, MapObjectView* b)
{
    log.push_back("end " + name(a) + " " + name(b));
    ends.emplace_back(a, b);
}

void RecordingListener::onCollisionWithGround(MapObjectView* object)
{
    log.push_back("ground " + name(object));
    grounds.push_back(object);
}

// Only the first and sixth flags are kept. The others stay unnamed because nothing here reads
// them.
void RecordingListener::onCollisionWithWater(MapObjectView* object, bool b1, bool, bool, bool, bool, bool b6, bool,
                                             bool, bool)
{
    log.push_back("water " + name(object));
    waters.emplace_back(b1, b6);
}

std::vector<std::string> RecordingListener::with(const std::string& prefix) const
{
    std::vector<std::string> out;
    for (const std::string& line : log)
    {
        // Searching backwards from position 0 can match only at the start of the line. The match
        // is plain text, so "start 1" also finds "start 12 ..."; end the prefix with a space to
        // pin down a number.
        if (line.rfind(prefix, 0) == 0)
        {
            out.push_back(line);
        }
    }
    return out;
}

// Stores the type as a plain number, so callers cast their enum value before comparing, and drops
// the float argument.
class WorldTest::EventRecorder : public CustomEventListener
{
public:
    void onEvent(CustomEventType type, int value, float) override
    {
        events.emplace_back(static_cast<int>(type), value);
    }
    std::vector<std::pair<int, int>> events;
};

// The order matters: the base set-up provides the director and controller, and the model must be
// loaded before the player is checked. A failed ASSERT here ends the set-up, and the test body is
// then not run.
void WorldTest::SetUp()
{
    ControllerTest::SetUp();
    scene = director->getRunningScene(); // the state manager's scene replaced the plain one
    loadModel();
    ASSERT_NE(player(), nullptr);
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet));
    m_recorder = std::make_shared<EventRecorder>();
    // The manager is given a bare pointer; m_recorder is what keeps the recorder alive.
    controller->getGame()->getCustomEventsManager()->addListener(m_recorder.get());
    const char* assets = std::getenv("HF_ASSETS");
    ASSERT_TRUE(assets);
    // The maps name their image simply "tiles.png", so it has to lie in the same folder as the
    // fragments.
    fs::copy_file(fs::path(assets) / "maps" / "tiles.png", data.path() / "tiles.png");
}

std::string WorldTest::writeFragment(const std::string& file, int columns, int rows,
                                     const std::function<int(int, int)>& gid, const std::vector<TestObject>& objects,
                                     bool background)
{
    std::ostringstream out;
    // The tile set's numbers must agree with each other: 640 x 1408 points at 32 a tile is 20
    // columns by 44 rows, or 880 tiles.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" << columns
        << "\" height=\"" << rows << "\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\">\n"
        << " <tileset firstgid=\"1\" name=\"river\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"880\" "
           "columns=\"20\">\n  <image source=\"tiles.png\" width=\"640\" height=\"1408\"/>\n </tileset>\n"
        << " <layer id=\"1\" name=\"" << (background ? "background" : "ground") << "\" width=\"" << columns
        << "\" height=\"" << rows << "\">\n  <data encoding=\"csv\">\n";
    for (int r = 0; r < rows; ++r)
    {
        for (int c = 0; c < columns; ++c)
        {
            // A comma follows every id but the very last, also at the end of a row, since the line
            // break does not separate values.
            out << gid(c, r) << (c + 1 < columns || r + 1 < rows ? "," : "");
        }
        out << "\n";
    }
    out << "</data>\n </layer>\n <objectgroup id=\"2\" name=\"objects\">\n";
    int id = 1;
    for (const TestObject& o : objects)
    {
        // Tiled's y runs down from the top: the reader turns it back into the lower-left corner, y up.
        const float tiledY = rows * 32.0f - o.y - o.height;
        // In a 25-row fragment, 800 points tall, an object at y 100 with height 20 is written at y
        // 680.
        out << "  <object id=\"" << id++ << "\" type=\"" << o.type << "\" x=\"" << o.x << "\" y=\"" << tiledY << "\"";
        if (o.width > 0 || o.height > 0)
        {
            out << " width=\"" << o.width << "\" height=\"" << o.height << "\"";
        }
        out << ">\n   <properties>\n";
        for (const auto& [key, typed] : o.properties)
        {
            // Splits at the first colon, so "string:a:b" keeps "a:b" as its value. Without a colon
            // the whole text would become both type and value.
            const size_t colon = typed.find(':');
            out << "    <property name=\"" << key << "\" type=\"" << typed.substr(0, colon) << "\" value=\""
                << typed.substr(colon + 1) << "\"/>\n";
        }
        out << "   </properties>\n  </object>\n";
    }
    out << " </objectgroup>\n</map>\n";
    data.write(file, out.str());
    return (data.path() / file).string();
}

std::string WorldTest::writeRiver(const std::string& file, int rows, const std::vector<TestObject>& objects,
                                  int columns, int bank)
{
    // With the default 17 columns and bank of 4, columns 0 to 3 and 13 to 16 are land, leaving 4
    // to 12 as water.
    return writeFragment(
        file, columns, rows, [=](int c, int) { return c < bank || c >= columns - bank ? 6 : 1; }, objects);
}

// Each entry becomes a fragment of its own, even when a file is named twice. The fixture owns the
// container on the heap, so the returned reference stays valid when later calls make the list
// grow.
MapContainer& WorldTest::map(const std::vector<std::string>& files, bool dynamic, bool looping)
{
    auto container = std::make_unique<MapContainer>();
    for (const std::string& f : files)
    {
        container->addFragment(std::make_unique<MapFragment>(f));
    }
    container->setDynamic(dynamic);
    container->setLooping(looping);
    maps.push_back(std::move(container));
    return *maps.back();
}

Player* WorldTest::player() const
{
    return controller->getGame() ? controller->getGame()->getPlayer() : nullptr;
}

std::vector<std::pair<int, int>>& WorldTest::events()
{
    return m_recorder->events;
}

int WorldTest::count(int type) const
{
    int n = 0;
    for (const auto& e : m_recorder->events)
    {
        n += e.first == type ? 1 : 0;
    }
    return n;
}
