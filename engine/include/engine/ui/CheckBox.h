// A check box: a box picture with a cross picture shown while selected.
#pragma once

#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine
{
class Sprite;
}

namespace engine::ui
{

/// A check box widget, touch enabled from creation. A touch released inside toggles the selection and tells
/// the event callback SELECTED or UNSELECTED (after the ENDED touch callback); setSelected in code tells
/// nothing. Pictures: the box (normal), the box while pressed, the cross (shown while selected), and the box
/// and cross while disabled (each falls back to the normal one when not given). The content size is the box's.
class CheckBox : public Widget
{
public:
    enum class EventType
    {
        SELECTED,
        UNSELECTED,
    };
    using ccCheckBoxCallback = std::function<void(Ref*, EventType)>;

    /// A check box without pictures; autoreleased.
    static CheckBox* create();
    /// A check box with all five pictures (empty names: none); null when the box picture cannot be loaded.
    static CheckBox* create(const std::string& backGround, const std::string& backGroundSelected,
                            const std::string& cross, const std::string& backGroundDisabled,
                            const std::string& frontCrossDisabled, TextureResType texType = TextureResType::LOCAL);
    /// A check box with a box and a cross.
    static CheckBox* create(const std::string& backGround, const std::string& cross,
                            TextureResType texType = TextureResType::LOCAL);
    bool init() override;

    /// Loads the pictures; false when a named picture cannot be loaded.
    bool loadTextures(const std::string& backGround, const std::string& backGroundSelected, const std::string& cross,
                      const std::string& backGroundDisabled, const std::string& frontCrossDisabled,
                      TextureResType texType = TextureResType::LOCAL);

    /// Changes the selection without telling the event callback.
    void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    /// The callback for selection changes the user makes (replaces an earlier one).
    void addEventListener(const ccCheckBoxCallback& callback) { _eventCallback = callback; }

    Sprite* getRendererBackground() const { return _box; }
    Sprite* getRendererFrontCross() const { return _cross; }

    CheckBox();

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void releaseUpEvent() override;

private:
    void showState();

    Sprite* _box = nullptr; // children
    Sprite* _boxPressed = nullptr;
    Sprite* _cross = nullptr;
    Sprite* _boxDisabled = nullptr;
    Sprite* _crossDisabled = nullptr;
    bool _selected = false;
    ccCheckBoxCallback _eventCallback;
};

} // namespace engine::ui
