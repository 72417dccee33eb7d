// Base of the visible part of every dialog: its panel, the slides, and the pieces every dialog is made of.
#pragma once

#include "engine/Node.h"

#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace engine
{
class Label;
class Scale9Sprite;
class Sprite;
namespace ui
{
class Button;
}
} // namespace engine

class GameController;

/// The panel of a dialog, which slides down from above the screen when its dialog state opens and back up
/// when it closes. The dialog node keeps its anchor at its own origin; the dialog state puts that origin where
/// the panel's centre is to rest. Once built, its content size is the panel's size.
///
/// Buttons are children of the dialog's bottom strip and act when a touch that began on them ends on them,
/// and only while the dialog state that holds the dialog has the focus: a tap on a dialog that is already
/// sliding away does nothing. A dialog that stands in no dialog state answers its buttons freely.
class DialogView : public engine::Node
{
public:
    ~DialogView() override;

    /// Starts the opening slide from above the top edge to where the dialog rests; its length in seconds.
    virtual float animateIn();
    /// Starts the closing slide up out of view; its length in seconds.
    virtual float animateOut();

    /// The panel (a nine-patch sprite in the popups); null until built, and in the result dialogs.
    engine::Node* getBackground() const { return m_background; }
    GameController* getController() const { return m_controller; }
    /// True while a button may act: the dialog's state has the focus, or the dialog is in no state.
    bool isActive() const;

    static constexpr float kSlideInSeconds = 0.6f;
    static constexpr float kSlideOutSeconds = 0.5f;

    /// Node names of the buttons, children of the bottom strip (tests and tools find them by these).
    static constexpr const char* kButtonOk = "ok";
    static constexpr const char* kButtonCancel = "cancel";
    static constexpr const char* kButtonRestart = "restart";
    static constexpr const char* kButtonBack = "back";
    static constexpr const char* kButtonNext = "next";
    static constexpr const char* kButtonCoins = "coins";
    static constexpr const char* kButtonVideo = "video";
    /// Node name of the bottom strip.
    static constexpr const char* kBottomStrip = "bottom";

    /// The menu and dialog font, and the colour of every dialog text.
    static constexpr const char* kMenuFont = "fonts/menu_font.ttf";
    static constexpr const char* kCaptionFont = "fonts/caption_font.ttf";
    static const engine::Color4B kTextColor;

protected:
    explicit DialogView(GameController* controller) : m_controller(controller) {}

    /// Two-phase creation: construct with `args`, init, autorelease; null when init fails.
    template <class T, class... A> static T* createDialog(A&&... args)
    {
        auto* dialog = new (std::nothrow) T(std::forward<A>(args)...);
        if (!dialog)
            return nullptr;
        if (!dialog->init())
        {
            delete dialog;
            return nullptr;
        }
        dialog->autorelease();
        return dialog;
    }

    /// The text of a language key; empty without a language manager.
    std::string textOf(const std::string& key) const;
    /// The click event (custom event 4 with 0 and 0.0).
    void click() const;

    /// The popup panel: a nine-patch of "gfx/dialogs/popup.9.png" at (0, 0), kept as the background; the
    /// dialog takes its size. An empty nine-patch stands in when the image is missing, so the layout holds.
    engine::Scale9Sprite* initPopupPanel();
    /// The message label: `text` in the menu font at 24, wrapping at `widthShare` of the panel's width,
    /// centred, top-aligned, in the text colour, at (0, 0); added to the dialog. Null when the font is missing.
    engine::Label* addMessageLabel(const std::string& text, float widthShare = 0.8f);
    /// Panel and dialog grow to `factor` times the label's height when that is more than the dialog's height.
    void growToLabel(const engine::Label* label, float factor = 2.5f);
    /// Sets panel and dialog to `size`.
    void resizePanel(const engine::Size& size);
    /// A strip from a sheet frame, added to the dialog and named as the bottom strip; null when missing.
    engine::Sprite* addBottomStrip(const char* frame);
    /// The popup strip's place: its top edge 2.5 of its heights below the dialog's lower edge.
    void placePopupStrip(engine::Sprite* strip) const;
    /// The dialog strip's place: its top edge 40 below the panel's lower edge; cascading opacity on.
    void placeDialogStrip(engine::Sprite* strip) const;
    /// A title strip above the panel (its lower edge 10 above the panel's or the header's upper edge `top`)
    /// holding the title of `key` in the title style: menu font at 20, 0.9 of the strip wide, centred both
    /// ways, aliased. Added to the dialog; null when the frame is missing.
    engine::Sprite* addTitleStrip(const std::string& key, float top);

    /// A button of a sheet frame (the pressed form adds "_hover"), press zoom off, named `name`, a child of
    /// `strip` at (fx × the strip's width, fy × its own height). `action` runs when a touch that began on it
    /// ends on it while the dialog is active. Null (nothing added) when the frame or the strip is missing.
    engine::ui::Button* addButton(engine::Node* strip, const std::string& frame, const char* name, float fx, float fy,
                                  std::function<void()> action);
    /// A button as addButton makes it, added nowhere yet (autoreleased); null when the frame is missing.
    engine::ui::Button* makeButton(const std::string& frame, const char* name, std::function<void()> action);

    /// A frame animation of the sheet frames `names`, `seconds` a frame, repeated forever, run on `sprite`;
    /// nothing when none of the frames exists.
    static void runFramesForever(engine::Sprite* sprite, const std::vector<std::string>& names, float seconds);

    engine::Node* m_background = nullptr;
    GameController* m_controller = nullptr;
};
