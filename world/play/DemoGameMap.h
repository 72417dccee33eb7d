// The demo map behind the menus: the real game view of the demo mission, with no aircraft to see or hit.
#pragma once

#include "ViewBackgroundMain.h"

#include "engine/Ref.h"

class GameView;

/// A game view of the game model's background map, its aircraft hidden (it meets nothing), no steering,
/// scrolling up at 35 points a second with the demo's weather.
class DemoGameMap : public ViewBackgroundMain::DemoMap
{
public:
    /// The demo map of the controller's game, or null when its view cannot be made. The launch hands this
    /// to ViewBackgroundMain::setDemoMapFactory.
    static std::unique_ptr<ViewBackgroundMain::DemoMap> create(GameController* controller);
    /// Sets the factory above for every later menu background.
    static void install();

    engine::Node* getNode() const override;
    void refresh(float dt) override;
    void term() override;

    GameView* getGameView() const { return m_view.get(); }

private:
    engine::RefPtr<GameView> m_view;
    bool m_termed = false;
};
