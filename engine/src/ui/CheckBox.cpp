/*
 * A two-state widget drawn from a box picture and a cross picture, each with an optional disabled
 * variant, and a pressed variant for the box. loadTextures fills the sprites, and showState
 * decides which of them are visible from _bright, _brightStyle and _selected. A completed tap
 * arrives in releaseUpEvent, which flips the selection and reports it.
 */
#include "engine/ui/CheckBox.h"

#include "engine/Sprite.h"

#include "ui/WidgetSprite.h"

namespace engine::ui
{

CheckBox::CheckBox() = default;

CheckBox* CheckBox::create()
{
    return createAutoreleased<CheckBox>();
}

CheckBox* CheckBox::create(const std::string& backGround, const std::string& backGroundSelected,
                           const std::string& cross, const std::string& backGroundDisabled,
                           const std::string& frontCrossDisabled, TextureResType texType)
{
    CheckBox* c = create();
    if (!c || !c->loadTextures(backGround, backGroundSelected, cross, backGroundDisabled, frontCrossDisabled, texType))
        return nullptr; // autoreleased: the pool frees it
    return c;
}

CheckBox* CheckBox::create(const std::string& backGround, const std::string& cross, TextureResType texType)
{
    return create(backGround, "", cross, "", "", texType);
}

bool CheckBox::init()
{
    if (!Widget::init())
        return false;
    setTouchEnabled(true);
    return true;
}

bool CheckBox::loadTextures(const std::string& backGround, const std::string& backGroundSelected,
                            const std::string& cross, const std::string& backGroundDisabled,
                            const std::string& frontCrossDisabled, TextureResType texType)
{
    // Stops at the first picture that fails: those before it are already replaced, and the size,
    // centring and visibility below are not updated. Boxes go to -1 and crosses to 1, so a cross
    // lies over its box.
    if (!replaceWidgetSprite(this, _box, backGround, texType, -1) ||
        !replaceWidgetSprite(this, _boxPressed, backGroundSelected, texType, -1) ||
        !replaceWidgetSprite(this, _cross, cross, texType, 1) ||
        !replaceWidgetSprite(this, _boxDisabled, backGroundDisabled, texType, -1) ||
        !replaceWidgetSprite(this, _crossDisabled, frontCrossDisabled, texType, 1))
        return false;
    // The plain box alone sets the size. Without it the others are centred in the size the widget
    // already has.
    if (_box)
        setContentSize(_box->getContentSize());
    const Vec2 centre(_contentSize.width * 0.5f, _contentSize.height * 0.5f);
    for (Sprite* s : {_box, _boxPressed, _cross, _boxDisabled, _crossDisabled})
        if (s)
            s->setPosition(centre);
    showState();
    return true;
}

// Changes the state and the pictures without calling the event callback, so code may call it from
// inside the callback without starting a loop.
void CheckBox::setSelected(bool selected)
{
    if (selected == _selected)
        return;
    _selected = selected;
    showState();
}

void CheckBox::showState()
{
    // Starts from the plain pictures and swaps in a variant only where one is loaded, so a missing
    // variant falls back to the plain picture. Pressing changes the box but not the cross.
    Sprite* box = _box;
    Sprite* cross = _cross;
    if (!_bright)
    {
        if (_boxDisabled)
            box = _boxDisabled;
        if (_crossDisabled)
            cross = _crossDisabled;
    }
    else if (_brightStyle == BrightStyle::HIGHLIGHT && _boxPressed)
    {
        box = _boxPressed;
    }
    for (Sprite* s : {_box, _boxPressed, _boxDisabled})
        if (s)
            s->setVisible(s == box);
    for (Sprite* s : {_cross, _crossDisabled})
        if (s)
            s->setVisible(_selected && s == cross);
}

void CheckBox::onPressStateChangedToNormal()
{
    showState();
}
void CheckBox::onPressStateChangedToPressed()
{
    showState();
}
void CheckBox::onPressStateChangedToDisabled()
{
    showState();
}

void CheckBox::releaseUpEvent()
{
    // The handlers called below may drop the last other reference to this box, and members are
    // still used after Widget::releaseUpEvent returns.
    RefPtr<CheckBox> keep(this);
    Widget::releaseUpEvent();
    setSelected(!_selected);
    // Sent after the flip, so the callback sees the new state: a tap on an unselected box reports
    // SELECTED and _selected is already true.
    if (_eventCallback)
        _eventCallback(this, _selected ? EventType::SELECTED : EventType::UNSELECTED);
}

} // namespace engine::ui
