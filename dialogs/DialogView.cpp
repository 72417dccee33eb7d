/*
 * Builds the parts the dialogs share, from panel and message to strips and buttons, and slides the
 * finished dialog in and out. The panel comes first, because the message width, the strip places
 * and the slide distances are computed from its size; strips are placed after the last growth for
 * the same reason. A tap reaches the listener set in makeButton, which runs the action only if
 * isActive() finds the enclosing layer focused. Texts and click events go through the controller,
 * and without one the text is empty and no event is sent.
 */
#include "DialogView.h"

#include "CustomEventType.h"
#include "GameController.h"
#include "LanguageManager.h"
#include "ViewLayer.h"

#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTransform.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"

using namespace engine;

const Color4B DialogView::kTextColor{121, 248, 157, 255};

namespace
{

/// "gfx/dialogs/button_ok.png" -> "gfx/dialogs/button_ok_hover.png".
std::string pressedFrameOf(const std::string& frame)
{
    // A name without ".png" simply gets the suffix at its end: "ok" becomes "ok_hover".
    const std::string::size_type dot = frame.rfind(".png");
    if (dot == std::string::npos)
        return frame + "_hover";
    return frame.substr(0, dot) + "_hover" + frame.substr(dot);
}

} // namespace

DialogView::~DialogView() = default;

// Climbs the parents because the dialog may sit several nodes below its layer. The nearest
// ViewLayer decides alone; layers further out are not asked.
bool DialogView::isActive() const
{
    for (const Node* node = getParent(); node; node = node->getParent())
    {
        if (const auto* layer = dynamic_cast<const ViewLayer*>(node))
            return layer->isFocused();
    }
    return true;
}

// The current position is taken as the resting place, so the dialog must be positioned before this
// call and not called again in mid-slide. With the visible area from 0 to 800 and a width of 400,
// the slide starts at y = 800 + 480 = 1280.
float DialogView::animateIn()
{
    Director* director = Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    const Size visible = director->getVisibleSize();
    const Vec2 rest = getPosition();
    // The start lies 1.2 widths above the top edge (the width, not the height), the end of the closing
    // slide only 1.0: the two differ on purpose.
    setPosition(rest.x, origin.y + visible.height + 1.2f * getContentSize().width);
    runAction(EaseBackOut::create(MoveTo::create(kSlideInSeconds, rest)));
    return kSlideInSeconds;
}

// Leaves x alone and only starts the movement; the caller has to wait the returned time before
// removing the dialog, or the slide is cut short.
float DialogView::animateOut()
{
    Director* director = Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    const Size visible = director->getVisibleSize();
    const Vec2 away(getPositionX(), origin.y + visible.height + 1.0f * getContentSize().width);
    runAction(EaseBackIn::create(MoveTo::create(kSlideOutSeconds, away)));
    return kSlideOutSeconds;
}

std::string DialogView::textOf(const std::string& key) const
{
    LanguageManager* language = m_controller ? m_controller->getLanguageManager() : nullptr;
    return language ? language->getString(key) : std::string();
}

void DialogView::click() const
{
    if (m_controller)
        m_controller->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f);
}

Scale9Sprite* DialogView::initPopupPanel()
{
    Scale9Sprite* panel = Scale9Sprite::create("gfx/dialogs/popup.9.png");
    if (!panel)
        panel = Scale9Sprite::create();
    panel->setPosition(Vec2::ZERO);
    addChild(panel);
    // A plain pointer: it is valid only as long as the panel remains a child of the dialog.
    m_background = panel;
    setContentSize(panel->getContentSize());
    return panel;
}

Label* DialogView::addMessageLabel(const std::string& text, float widthShare)
{
    const float panelWidth = m_background ? m_background->getContentSize().width : getContentSize().width;
    // The height of 0 leaves the label free to grow with its wrapped lines, and growToLabel
    // measures that height. A share of 0.8 on a panel 500 wide wraps at 400.
    Label* label = Label::createWithTTF(text, kMenuFont, 24.0f, Size(widthShare * panelWidth, 0.0f),
                                        TextHAlignment::CENTER, TextVAlignment::TOP);
    if (!label)
        return nullptr;
    label->setTextColor(kTextColor);
    label->setPosition(Vec2::ZERO);
    addChild(label);
    return label;
}

void DialogView::growToLabel(const Label* label, float factor)
{
    if (!label)
        return;
    // Only ever enlarges: a label 100 high at factor 2.5 needs 250, so a dialog 200 high grows to
    // 250 and one 300 high stays. The width is kept, so the text need not wrap again.
    const float needed = factor * label->getContentSize().height;
    if (needed > getContentSize().height)
        resizePanel(Size(getContentSize().width, needed));
}

// Later size changes belong here, since layout code reads sometimes the panel's size and sometimes
// the dialog's, and the two must agree.
void DialogView::resizePanel(const Size& size)
{
    if (m_background)
        m_background->setContentSize(size);
    setContentSize(size);
}

Sprite* DialogView::addBottomStrip(const char* frame)
{
    Sprite* strip = Sprite::createWithSpriteFrameName(frame);
    if (!strip)
        return nullptr;
    strip->setName(kBottomStrip);
    addChild(strip);
    return strip;
}

void DialogView::placePopupStrip(Sprite* strip) const
{
    if (!strip)
        return;
    const float h = strip->getContentSize().height;
    // The position is the strip's centre. For a dialog 300 high and a strip 40 high, y = -150 -
    // 120 = -270, which puts the top edge at -250, 100 below the dialog's edge.
    strip->setPosition(0.0f, -0.5f * getContentSize().height - 3.0f * h);
}

void DialogView::placeDialogStrip(Sprite* strip) const
{
    if (!strip)
        return;
    const float panelY = m_background ? m_background->getPositionY() : 0.0f;
    const float panelHeight = m_background ? m_background->getContentSize().height : getContentSize().height;
    // With the panel at 0 and 300 high and a strip 60 high, y = -150 - 30 - 40 = -220, so the top
    // edge lies at -190.
    strip->setPosition(0.0f, panelY - 0.5f * panelHeight - 0.5f * strip->getContentSize().height - 40.0f);
    strip->setCascadeOpacityEnabled(true);
}

Sprite* DialogView::addTitleStrip(const std::string& key, float top)
{
    Sprite* strip = Sprite::createWithSpriteFrameName("gfx/dialogs/dialog_title_bkg.png");
    if (!strip)
        return nullptr;
    const Size size = strip->getContentSize();
    // For `top` 150 and a strip 50 high the centre is at 150 + 25 + 10 = 185 and the lower edge at
    // 160.
    strip->setPosition(0.0f, top + 0.5f * size.height + 10.0f);
    strip->setCascadeOpacityEnabled(true);
    addChild(strip);
    if (Label* title = Label::createWithTTF(textOf(key), kMenuFont, 20.0f, Size(0.9f * size.width, 0.0f),
                                            TextHAlignment::CENTER, TextVAlignment::CENTER))
    {
        title->setTextColor(kTextColor);
        title->setAliasTexParameters();
        // Inside the strip coordinates start at its lower left corner, so half its size is the
        // middle; in the dialog itself the middle is (0, 0).
        title->setPosition(0.5f * size.width, 0.5f * size.height);
        strip->addChild(title);
    }
    return strip;
}

ui::Button* DialogView::makeButton(const std::string& frame, const char* name, std::function<void()> action)
{
    ui::Button* button = ui::Button::create(frame, pressedFrameOf(frame), "", ui::Widget::TextureResType::PLIST);
    if (!button)
        return nullptr;
    button->setName(name);
    button->setPressedActionEnabled(false);
    // The listener holds a plain `this`, so the button must not outlive the dialog. The focus is
    // asked for at the release, so a press that began before the focus was lost does nothing.
    button->addTouchEventListener(
        [this, action = std::move(action)](Ref*, ui::Widget::TouchEventType type)
        {
            if (type == ui::Widget::TouchEventType::ENDED && action && isActive())
                action();
        });
    return button;
}

ui::Button* DialogView::addButton(Node* strip, const std::string& frame, const char* name, float fx, float fy,
                                  std::function<void()> action)
{
    if (!strip)
        return nullptr;
    ui::Button* button = makeButton(frame, name, std::move(action));
    if (!button)
        return nullptr;
    // The two factors have different bases: 0.3 on a strip 400 wide and 0.2 on a button 50 high
    // give (120, 10).
    button->setPosition(fx * strip->getContentSize().width, fy * button->getContentSize().height);
    strip->addChild(button);
    return button;
}

void DialogView::runFramesForever(Sprite* sprite, const std::vector<std::string>& names, float seconds)
{
    if (!sprite)
        return;
    std::vector<SpriteFrame*> frames;
    for (const std::string& name : names)
    {
        // Missing frames are skipped, which shortens the loop: three of four frames at 0.1 seconds
        // repeat every 0.3 seconds.
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
            frames.push_back(frame);
    }
    if (frames.empty())
        return;
    sprite->runAction(RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, seconds))));
}
