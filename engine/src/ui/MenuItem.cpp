/*
 * The entries of a menu: a base item with a callback and the enabled and selected flags, and
 * variants that show those flags. The label item changes scale and colour, and the sprite item
 * switches between up to three child nodes; the image item is a sprite item that makes those nodes
 * from file names or sprite frames. The owner calls selected, unselected and activate as a touch
 * proceeds, and the overrides pass the state change to MenuItem while updating the look. Each
 * create function deletes an item that fails to initialise and autoreleases a good one.
 */
#include "engine/MenuItem.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace engine
{

// --- MenuItem -----------------------------------------------------------------------------------------------

MenuItem* MenuItem::create()
{
    return create(nullptr);
}

MenuItem* MenuItem::create(const ccMenuCallback& callback)
{
    auto* item = new MenuItem();
    if (!item->initWithCallback(callback))
    {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItem::init()
{
    return initWithCallback(nullptr);
}

// Every other init function here goes through this one, so the flags have their starting values
// before a label or picture is attached.
bool MenuItem::initWithCallback(const ccMenuCallback& callback)
{
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _callback = callback;
    _enabled = true;
    _selected = false;
    return true;
}

void MenuItem::activate()
{
    if (!_enabled || !_callback)
        return;
    RefPtr<MenuItem> keep(this); // the callback may remove the item
    // Called through a copy, so that the function being run stays alive even if the callback
    // assigns a new one to _callback.
    ccMenuCallback callback = _callback;
    callback(this);
}

void MenuItem::selected()
{
    _selected = true;
}
void MenuItem::unselected()
{
    _selected = false;
}
void MenuItem::setEnabled(bool enabled)
{
    _enabled = enabled;
}

// The item's box in its parent's space, without scale or rotation: position (100, 50), size 40 by
// 20 and a middle anchor give a box from (80, 40) to (120, 60).
Rect MenuItem::rect() const
{
    return Rect(_position.x - _contentSize.width * _anchorPoint.x, _position.y - _contentSize.height * _anchorPoint.y,
                _contentSize.width, _contentSize.height);
}

// --- MenuItemLabel ------------------------------------------------------------------------------------------

MenuItemLabel* MenuItemLabel::create(Node* label, const ccMenuCallback& callback)
{
    auto* item = new MenuItemLabel();
    if (!item->initWithLabel(label, callback))
    {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemLabel::initWithLabel(Node* label, const ccMenuCallback& callback)
{
    if (!label || !initWithCallback(callback))
        return false;
    _originalScale = 1.0f;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setLabel(label);
    return true;
}

// Takes over a node as the visible part. The old label is removed with cleanup, and null leaves
// the item without a label but with its last size.
void MenuItemLabel::setLabel(Node* label)
{
    if (label == _label)
        return;
    if (_label)
        removeChild(_label, true);
    _label = label;
    if (!label)
        return;
    // With the label's lower left corner on the item's origin and the item given the label's size,
    // the area that reacts to touches matches the text.
    label->setAnchorPoint(Vec2(0.0f, 0.0f));
    label->setPosition(Vec2());
    addChild(label);
    // Kept so that setEnabled can put the label's own colour back after the disabled one.
    _colorBackup = label->getColor();
    setContentSize(label->getContentSize());
}

void MenuItemLabel::setString(const std::string& text)
{
    // Has an effect only if the node is a Label; another kind of node is left alone. The item is
    // resized because the new text may be wider or narrower.
    if (auto* l = dynamic_cast<Label*>(_label))
    {
        l->setString(text);
        setContentSize(l->getContentSize());
    }
}

void MenuItemLabel::activate()
{
    if (!_enabled)
        return;
    // Puts the normal scale back before the callback runs, since the callback may remove the item
    // or read its size.
    setScale(_originalScale);
    MenuItem::activate();
}

void MenuItemLabel::selected()
{
    if (!_enabled)
        return;
    // The scale is saved only on the step from unselected to selected. A second call in a row
    // would otherwise save the enlarged value: 1 becomes 1.2, and then 1.44 instead of staying at
    // 1.2.
    if (!_selected)
        _originalScale = getScale();
    MenuItem::selected();
    setScale(_originalScale * 1.2f);
}

void MenuItemLabel::unselected()
{
    if (!_enabled)
        return;
    // Restores only after a real selection, so a stray call leaves a scale set by other code
    // untouched.
    if (_selected)
        setScale(_originalScale);
    MenuItem::unselected();
}

void MenuItemLabel::setEnabled(bool enabled)
{
    // More than a shortcut: disabling twice would save the disabled colour as the backup, and the
    // label's own colour would be lost.
    if (enabled == _enabled)
        return;
    if (_label)
    {
        if (!enabled)
        {
            _colorBackup = _label->getColor();
            _label->setColor(_disabledColor);
        }
        else
        {
            _label->setColor(_colorBackup);
        }
    }
    MenuItem::setEnabled(enabled);
}

// --- MenuItemSprite -----------------------------------------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normalSprite, Node* selectedSprite, const ccMenuCallback& callback)
{
    return create(normalSprite, selectedSprite, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normalSprite, Node* selectedSprite, Node* disabledSprite,
                                       const ccMenuCallback& callback)
{
    auto* item = new MenuItemSprite();
    if (!item->initWithNormalSprite(normalSprite, selectedSprite, disabledSprite, callback))
    {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemSprite::initWithNormalSprite(Node* normalSprite, Node* selectedSprite, Node* disabledSprite,
                                          const ccMenuCallback& callback)
{
    // The normal picture is required, since it gives the item its size and stands in for the other
    // two when they are missing.
    if (!normalSprite || !initWithCallback(callback))
        return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setNormalImage(normalSprite);
    setSelectedImage(selectedSprite);
    setDisabledImage(disabledSprite);
    return true;
}

// slot is a reference to one of the three image members, so the member itself is changed here. The
// old node is removed with cleanup, the new one is placed on the item's origin, and the visibility
// is worked out again because a new child may not be the one to show. A null image empties the
// slot.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int z)
{
    if (image == slot)
        return;
    if (slot)
        removeChild(slot, true);
    slot = image;
    if (image)
    {
        image->setAnchorPoint(Vec2(0.0f, 0.0f));
        image->setPosition(Vec2());
        addChild(image, z);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image)
{
    replaceImage(_normalImage, image, 0);
    // Only the normal picture sets the item's size and so its touch area; selected and disabled
    // pictures of another size do not change it.
    if (_normalImage)
        setContentSize(_normalImage->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image)
{
    replaceImage(_selectedImage, image, 0);
}
void MenuItemSprite::setDisabledImage(Node* image)
{
    replaceImage(_disabledImage, image, 0);
}

void MenuItemSprite::selected()
{
    // The base call comes first because updateImagesVisibility reads the flag it sets. Unlike the
    // label item, a disabled item records the selection too, but its picture does not change.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    if (enabled == _enabled)
        return;
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility()
{
    // Disabled takes precedence over selected, and a missing picture falls back to the normal one.
    // An item that is both disabled and selected, with no disabled picture, shows the normal
    // picture.
    Node* shown = _normalImage;
    if (!_enabled)
    {
        if (_disabledImage)
            shown = _disabledImage;
    }
    else if (_selected && _selectedImage)
    {
        shown = _selectedImage;
    }
    for (Node* n : {_normalImage, _selectedImage, _disabledImage})
        if (n)
            n->setVisible(n == shown);
}

// --- MenuItemImage ------------------------------------------------------------------------------------------

namespace
{

// An empty name means that no picture is wanted and gives null, which the caller accepts for the
// selected and disabled states but not for the normal one.
Node* imageSprite(const std::string& name)
{
    if (name.empty())
        return nullptr;
    return Sprite::create(name);
}

} // namespace

MenuItemImage* MenuItemImage::create()
{
    return createAutoreleased<MenuItemImage>();
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const ccMenuCallback& callback)
{
    return create(normalImage, selectedImage, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const ccMenuCallback& callback)
{
    auto* item = new MenuItemImage();
    if (!item->initWithNormalImage(normalImage, selectedImage, disabledImage, callback))
    {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

// Makes an item without pictures, to be filled through the sprite frame setters. Until a normal
// picture is set, it takes no size from one.
bool MenuItemImage::init()
{
    if (!initWithCallback(nullptr))
        return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

bool MenuItemImage::initWithNormalImage(const std::string& normalImage, const std::string& selectedImage,
                                        const std::string& disabledImage, const ccMenuCallback& callback)
{
    Node* normal = imageSprite(normalImage);
    // Checked before the other pictures are loaded, so a missing normal picture fails early. A
    // selected or disabled picture that gives null does not fail the item.
    if (!normal)
        return false;
    return initWithNormalSprite(normal, imageSprite(selectedImage), imageSprite(disabledImage), callback);
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame)
{
    // A null frame is ignored and the present picture stays; it does not empty the slot.
    if (frame)
        setNormalImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame)
{
    if (frame)
        setSelectedImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame)
{
    if (frame)
        setDisabledImage(Sprite::createWithSpriteFrame(frame));
}

} // namespace engine
