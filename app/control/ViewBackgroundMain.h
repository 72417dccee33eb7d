// The live background of the menus.
#pragma once

#include "ViewBackground.h"

#include <functional>
#include <memory>

class ViewBackgroundMapScroll;

/// The background of the main menu and the screens around it: the game model's background map (the demo
/// mission) scrolling slowly, with its weather and effects, without aircraft or steering. The play world
/// builds that map's game view through the demo-map factory set at launch; without a factory (a program that
/// has no play world) the map is a ViewBackgroundMapScroll of the map's tile maps only, over the river's water
/// colour. When the model has no background map or it cannot be built, the water alone stays.
class ViewBackgroundMain : public ViewBackground
{
public:
    /// The demo map's view as the play world makes it: a node to show, refreshed every frame, ended once.
    class DemoMap
    {
    public:
        virtual ~DemoMap() = default;
        /// The node to add; it lives in the background's tree.
        virtual engine::Node* getNode() const = 0;
        virtual void refresh(float dt) = 0;
        /// Leaves every listener; called before the background goes.
        virtual void term() = 0;
    };
    /// Makes the demo map of the game model's background map, or null when it cannot.
    using DemoMapFactory = std::function<std::unique_ptr<DemoMap>(GameController* controller)>;
    /// Sets the factory every later background uses (the launch sets it once); empty restores the stand-in.
    static void setDemoMapFactory(DemoMapFactory factory);

    /// Two-phase creation; autoreleased; null when init fails.
    static ViewBackgroundMain* create();
    bool init() override;
    /// Builds the backdrop and the scrolling map of the game model's background map (Game::getMapBackground,
    /// which the caller has loaded). Call once, after setup.
    void initBackground() override;
    /// Scrolls the map by dt.
    void refresh(float dt) override;
    void onTerm() override;

    /// Seconds this background has been refreshed.
    float getElapsed() const { return m_elapsed; }
    /// The scrolling stand-in map (a child), or null while the demo map or only the water shows.
    ViewBackgroundMapScroll* getMapScroll() const { return m_map; }
    /// The demo map the factory made, or null.
    DemoMap* getDemoMap() const { return m_demo.get(); }

    /// The water colour behind the demo map.
    static constexpr engine::Color4B kWater{24, 56, 88, 255};

private:
    ViewBackgroundMain() = default;

    ViewBackgroundMapScroll* m_map = nullptr; // a child, owned by the node tree
    std::unique_ptr<DemoMap> m_demo;
    float m_elapsed = 0.0f;
};
