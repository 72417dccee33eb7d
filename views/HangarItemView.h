// The hangar card of one aircraft: its picture, its title, and its price with a buy button, a use button or
// the in-use mark.
#pragma once

#include "PanelCoins.h"

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"

#include <string>

class GameController;
class HangarItem;

/// Both the bought and the not-bought pieces always exist; `refresh` shows those of the item's present state.
/// The buttons act on the hangar manager when a touch on them ends while the main menu has the focus; the
/// card does not update itself afterwards: the hangar page, which listens to the manager, refreshes it.
class HangarItemView : public engine::Node
{
public:
    /// A new card, autoreleased; never null.
    static HangarItemView* create(GameController* controller, HangarItem* item);

    /// Builds the card and ends with `refresh`; true.
    bool load();
    void initBoughtContent();
    void initNotBoughtContent();
    /// The aircraft's name in the current language.
    std::string getTitle() const;
    /// Shows the pieces of the item's state (not bought and affordable or not, bought and in use or not).
    void refresh();

    /// The base size of the title's letters for a title of `bytes` bytes on a plate `plateWidth` wide: the
    /// width over the length in floating point, at most 16 and at least 1; 16 for an empty title.
    static float titleBaseSize(float plateWidth, size_t bytes);

    HangarItem* getItem() const { return m_item; }
    engine::Sprite* getBackground() const { return m_background; }
    engine::Sprite* getBottom() const { return m_bottom; }
    engine::Sprite* getBoughtPicture() const { return m_boughtPicture; }
    engine::Sprite* getNotBoughtPicture() const { return m_notBoughtPicture; }
    engine::Sprite* getTitlePlate() const { return m_titlePlate; }
    engine::Label* getTitleLabel() const { return m_titleLabel; }
    PanelCoins* getPricePanel() const { return m_pricePanel; }
    engine::ui::Button* getBuyButton() const { return m_buyButton; }
    engine::Sprite* getUsedMark() const { return m_usedMark; }
    engine::ui::Button* getUseButton() const { return m_useButton; }

private:
    HangarItemView(GameController* controller, HangarItem* item) : m_controller(controller), m_item(item) {}

    /// Dispatches the click, then buys or puts in use; only when a touch ends while the main menu has the focus.
    void onBuy(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onUse(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    bool canAct(engine::ui::Widget::TouchEventType type) const;
    engine::ui::Button* makeButton(const std::string& normal, const std::string& pressed);

    GameController* m_controller = nullptr; // not owned
    engine::Sprite* m_background = nullptr; // children, below
    engine::Sprite* m_bottom = nullptr;
    engine::Sprite* m_boughtPicture = nullptr;
    engine::Sprite* m_notBoughtPicture = nullptr;
    engine::Sprite* m_titlePlate = nullptr;
    engine::Label* m_titleLabel = nullptr;
    PanelCoins* m_pricePanel = nullptr;
    engine::ui::Button* m_buyButton = nullptr;
    engine::Sprite* m_usedMark = nullptr;
    engine::ui::Button* m_useButton = nullptr;
    HangarItem* m_item = nullptr; // not owned
};
