// The highscore table: the logo over a scrolling list of rows, a back button in the top-left corner.
#pragma once

#include "ViewState.h"

#include <vector>

namespace engine
{
class Menu;
class Node;
namespace ui
{
class ScrollView;
}
} // namespace engine

class HighscoreItem;
class Logo;
class MenuItemImageBright;

/// State 9. Lists the highscore table as the highscore manager holds it when the screen is set up, one row a
/// place, best first; the rows slide in from alternate sides. The back button and the back key return to the
/// main menu; both act only while the screen has the focus.
class ViewStateHighscore : public ViewState
{
public:
    /// A new screen, initialised and autoreleased (not set up); null when the initialisation fails.
    static ViewStateHighscore* create();

    /// The layer's initialisation; node name "StateHighscore".
    bool init() override;
    /// The back button, the list and the logo, in that order.
    void setup(GameController* controller) override;
    /// The back button takes touches while focused.
    void onFocus() override;
    void onLostFocus() override;
    /// Rows, back button and logo slide in.
    void onInitAnimationIn() override;
    /// They slide out again; the out-animation counts 0.3 s.
    void onInitAnimationOut() override;
    void onAnimationInEnd() override {}
    /// Stops what still runs on the screen node.
    void onAnimationOutEnd() override;
    /// With the focus: click, then the main menu. Always true.
    bool handleBackButton() override;

    engine::ui::ScrollView* getScroll() const { return m_scroll; }
    MenuItemImageBright* getBackButton() const { return m_back; }
    engine::Menu* getMenu() const { return m_menu; }
    Logo* getLogo() const { return m_logo; }
    /// The rows in table order.
    const std::vector<engine::Node*>& getRows() const { return m_rows; }
    /// The height the list is laid out with: the first row's, or kDefaultRowHeight without rows.
    float getRowHeight() const { return m_rowHeight; }

    static constexpr float kDefaultRowHeight = 56.0f;

protected:
    ViewStateHighscore();

private:
    void initMenu();
    void loadScores();
    void initLogo();
    /// The row of `place` (from 1) for `item`; null when it cannot be made.
    engine::Node* createRow(int place, HighscoreItem* item) const;
    void onMenuBackCallback();
    void callBack();

    engine::ui::ScrollView* m_scroll = nullptr;
    engine::Menu* m_menu = nullptr;
    MenuItemImageBright* m_back = nullptr;
    Logo* m_logo = nullptr;
    std::vector<engine::Node*> m_rows; // children of the scroll view
    std::vector<engine::Vec2> m_rowHomes;
    engine::Vec2 m_backHome;
    engine::Vec2 m_logoHome;
    float m_rowHeight = kDefaultRowHeight;
};
