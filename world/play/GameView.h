// The node that shows one level in play: the map layer through the darkness pass, snow and rain over it.
#pragma once

#include "MapGameView.h"
#include "WeatherListener.h"

#include "engine/DrawNode.h"

#include <array>
#include <vector>

class MapContainer;

/// Holds the map layer inside a post-effect view whose one pass is the darkness program (NightShade), so that time of
/// day, bad weather and lightning change the light of the whole map; above it a snow field and perspective rain. It
/// listens to the weather, to the custom events about the aircraft and the map's end, and to the map view; it spawns
/// the jammer and birds on random timers. Refreshed by its owner on every frame, also while the game is paused (only
/// the map layer decides what moves).
class GameView : public MapGameView, public WeatherListener
{
public:
    /// Two-phase creation; autoreleased, null when init fails.
    static GameView* create(GameController* controller);

    /// Builds the scene for the level's map and starts the weather. Called once, after create.
    void load(MapContainer* container);
    void refresh(float dt) override;
    /// Custom event 49, then the map layer's restart.
    void restartPlayer() override;

    void onTimeOfDayChange(WeatherTimeOfDay oldTime, WeatherTimeOfDay newTime) override;
    void onConditionChange(WeatherCondition oldCondition, WeatherCondition newCondition) override;
    void onLightning() override;
    void onCloudSpawned(CloudType type) override;

    /// Snow and rain for a change from `oldCondition` to `newCondition`.
    void updateWeather(WeatherCondition oldCondition, WeatherCondition newCondition);
    /// Rain grows again from nothing, one drop a frame, with these speed and streak length.
    void startRain(float speed, float length);
    /// Rain thins out by two drops a frame.
    void stopRain();
    void nextJammer();
    void nextBirds();

    MapLayerView* getMapLayer() const { return m_layer; }
    engine::DrawNode* getRainNode() const { return m_rainNode; }
    float getDayDarkness() const { return m_dayDarkness; }
    float getDayRate() const { return m_dayRate; }
    float getWeatherDarkness() const { return m_weatherDarkness; }
    float getWeatherRate() const { return m_weatherRate; }
    float getWeatherTarget() const { return m_weatherTarget; }
    float getLight() const { return m_light; }
    float getLightRate() const { return m_lightRate; }
    int getRainCount() const { return m_rainCount; }
    int getRainStep() const { return m_rainStep; }
    float getRainSpeed() const { return m_rainSpeed; }
    float getRainLength() const { return m_rainLength; }
    float getJammerDelay() const { return m_jammerDelay; }
    float getJammerTimer() const { return m_jammerTimer; }
    float getBirdDelay() const { return m_birdDelay; }
    float getBirdTimer() const { return m_birdTimer; }
    /// The darkness program's uniforms as the map is drawn with them; 0 and 1 without a post-effect view.
    float getShaderValue() const;
    float getShaderLight() const;

    /// Most drops the rain shows.
    static constexpr int kMaxDrops = 250;

private:
    explicit GameView(GameController* controller) : MapGameView(controller) {}

    /// The weather's listener joins and leaves with the custom events.
    void onListen(bool on) override;
    void refreshRain(float dt);
    void refreshJammer(float dt);
    void refreshBirds(float dt);
    void setShader(const char* uniform, float value);
    /// The post-effect pass only while it changes the picture.
    void passWhenSeen();
    void setUpSnow(bool storm, WeatherCondition oldCondition);
    WeatherTimeOfDay timeOfDay() const;
    WeatherCondition condition() const;

    float m_dayDarkness = 0.0f;
    float m_dayRate = 0.0f;
    float m_light = 0.0f;
    float m_lightRate = 0.0f;
    float m_weatherDarkness = 0.0f;
    float m_weatherRate = 0.0f;
    float m_weatherTarget = 0.0f;
    std::vector<std::array<float, 3>> m_drops;
    engine::DrawNode* m_rainNode = nullptr;
    int m_rainCount = 0;
    int m_rainStep = 0;
    float m_rainSpeed = 0.0f;
    float m_rainLength = 0.0f;
    float m_jammerDelay = 0.0f;
    float m_jammerTimer = 0.0f;
    float m_birdDelay = 0.0f;
    float m_birdTimer = 0.0f;
};
