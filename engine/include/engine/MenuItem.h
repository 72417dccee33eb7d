// Menu items: a touchable node with a callback, and its label, sprite and image forms.
#pragma once

#include "engine/Node.h"

#include <functional>
#include <string>

namespace engine
{

class Label;
class SpriteFrame;

/// The callback of a menu item; the argument is the item.
using ccMenuCallback = std::function<void(Ref*)>;

/// A node a Menu can select and activate. The menu calls selected() when a touch goes onto the item,
/// unselected() when it leaves or ends, and activate() when it ends on the item. activate() runs the callback
/// when the item is enabled. The anchor point is (0.5, 0.5); the touch area is the content rectangle.
class MenuItem : public Node
{
public:
    /// An item without look; autoreleased.
    static MenuItem* create();
    static MenuItem* create(const ccMenuCallback& callback);
    bool init() override;
    virtual bool initWithCallback(const ccMenuCallback& callback);

    /// Runs the callback when enabled.
    virtual void activate();
    /// The item is under a touch now.
    virtual void selected();
    /// The item is no longer under the touch.
    virtual void unselected();
    /// A disabled item cannot be selected or activated.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    bool isSelected() const { return _selected; }
    /// Replaces the callback.
    void setCallback(const ccMenuCallback& callback) { _callback = callback; }
    /// The item's rectangle in its parent's space.
    Rect rect() const;

    MenuItem() = default;

protected:
    bool _enabled = true;
    bool _selected = false;
    ccMenuCallback _callback;
};

/// An item showing a label: it grows by 20 % while selected and takes the disabled colour while disabled.
class MenuItemLabel : public MenuItem
{
public:
    /// An item around `label` (made a child); null when `label` is null. Autoreleased.
    static MenuItemLabel* create(Node* label, const ccMenuCallback& callback = nullptr);
    virtual bool initWithLabel(Node* label, const ccMenuCallback& callback);

    Node* getLabel() const { return _label; }
    /// Replaces the label (the content size follows it).
    void setLabel(Node* label);
    /// Sets the text when the label is a Label.
    void setString(const std::string& text);
    void setDisabledColor(const Color3B& color) { _disabledColor = color; }
    const Color3B& getDisabledColor() const { return _disabledColor; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    MenuItemLabel() = default;

protected:
private:
    Node* _label = nullptr; // child
    Color3B _colorBackup = Color3B::WHITE;
    Color3B _disabledColor{126, 126, 126};
    float _originalScale = 1.0f;
};

/// An item with a normal, a selected and a disabled node (the last two optional); the content size is the
/// normal node's. Selected shows the selected node when there is one; disabled the disabled node when there
/// is one, else the normal node.
class MenuItemSprite : public MenuItem
{
public:
    /// Null when `normalSprite` is null. Autoreleased.
    static MenuItemSprite* create(Node* normalSprite, Node* selectedSprite, const ccMenuCallback& callback = nullptr);
    static MenuItemSprite* create(Node* normalSprite, Node* selectedSprite, Node* disabledSprite,
                                  const ccMenuCallback& callback = nullptr);
    virtual bool initWithNormalSprite(Node* normalSprite, Node* selectedSprite, Node* disabledSprite,
                                      const ccMenuCallback& callback);

    Node* getNormalImage() const { return _normalImage; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabledImage; }
    /// Replace one look (null removes it; the normal image also sets the content size).
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    MenuItemSprite() = default;

protected:
    void updateImagesVisibility();

private:
    void replaceImage(Node*& slot, Node* image, int z);

    Node* _normalImage = nullptr; // children
    Node* _selectedImage = nullptr;
    Node* _disabledImage = nullptr;
};

/// A MenuItemSprite whose looks are sprites of image files (or sheet frames of those names when no such file
/// exists).
class MenuItemImage : public MenuItemSprite
{
public:
    /// An item without images (give them with setNormalImage / setNormalSpriteFrame...). Autoreleased.
    static MenuItemImage* create();
    /// Null when the normal image cannot be loaded (empty other names: no such look). Autoreleased.
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const ccMenuCallback& callback = nullptr);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage, const ccMenuCallback& callback = nullptr);
    bool init() override;
    virtual bool initWithNormalImage(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const ccMenuCallback& callback);

    /// Looks from sprite frames (null leaves the look as it is).
    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);

    MenuItemImage() = default;

protected:
};

} // namespace engine
