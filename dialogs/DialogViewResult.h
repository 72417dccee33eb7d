// The dialogs that close a level: a title, an animated header, the level's statistics and the way on.
#pragma once

#include "DialogView.h"

#include <array>
#include <vector>

namespace engine
{
class Ref;
namespace ui
{
class ScrollView;
}
} // namespace engine

class StatisticItemView;

/// The design of the four result dialogs (States 20, 21, 24, 25), in two forms. From the top: the title strip,
/// the header picture (six frames looping), an inset panel with a scrolling list of the run's statistics rows,
/// and the bottom strip with back (to the main menu) on the left, the big middle button (next, or restart in
/// the failure form) and, in the three-button form, a small restart on the right. The header takes the place of
/// the panel of the other dialogs (there is no background); these dialogs fade in and out instead of sliding.
/// A statistics row that could not be built is left out of the list.
class DialogViewResult : public DialogView
{
public:
    ~DialogViewResult() override;

    bool init() override;
    /// Fades in over 0.5 s from transparent, in place.
    float animateIn() override;
    /// Fades out over 0.35 s, in place.
    float animateOut() override;

    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kFadeOutSeconds = 0.35f;

    engine::Sprite* getHeader() const { return m_header; }
    engine::Node* getPanel() const { return m_panel; }
    engine::ui::ScrollView* getScrollView() const { return m_scrollView; }
    /// The rows in display order (the scroll view holds them).
    const std::vector<StatisticItemView*>& getItems() const { return m_items; }

    /// The buttons' handlers; each clicks first and ignores the sender.
    virtual void menuNextCallback(engine::Ref* sender) {}
    virtual void menuRestartCallback(engine::Ref* sender) = 0;
    void menuHomeCallback(engine::Ref* sender);

    using HeaderFrames = std::array<const char*, 6>;
    /// The header of the two success dialogs, and of the two failure dialogs.
    static const HeaderFrames kCompleteHeader;
    static const HeaderFrames kGameOverHeader;

protected:
    /// What tells the four apart.
    struct Form
    {
        const HeaderFrames* header; ///< the header's six frames, in order
        const char* titleKey;
        bool withOrders; ///< the orders row leads the list
        bool withNext;   ///< three buttons: back, next, small restart; else back and big restart
    };

    DialogViewResult(GameController* controller, const Form& form) : DialogView(controller), m_form(form) {}

    /// Makes one row of the list, refreshed; null when it cannot be built. A seam for the tests.
    virtual StatisticItemView* makeRow(int index, float width);
    /// The number of rows the form lists.
    int rowCount() const { return m_form.withOrders ? 6 : 5; }

private:
    void initLabels();
    void initPanel();
    void initMenu();

    const Form m_form;
    engine::Sprite* m_header = nullptr;
    engine::Sprite* m_titleBackground = nullptr;
    engine::Sprite* m_bottomBackground = nullptr;
    engine::Node* m_panel = nullptr;
    engine::ui::ScrollView* m_scrollView = nullptr;
    std::vector<StatisticItemView*> m_items; // held by the scroll view
};
