// The settings row that chooses touch or tilt steering with two icons.
#pragma once

#include "SettingsItemView.h"
#include "StorageConfig.h"

#include "engine/EventListenerTouch.h"
#include "engine/Sprite.h"

/// The title names the mode in force ("Controls (touch)"); the icon of the mode in force is lit. A touch that
/// begins on the other icon switches the mode, writes the settings file and clicks. The icons act only on a
/// touch inside the part of the list on show, while the screen has the focus; they never swallow a touch.
class SettingsItemControlsView : public SettingsItemView
{
public:
    /// Two-phase creation; autoreleased; null when `init` fails.
    static SettingsItemControlsView* create(GameController* controller, float width);
    /// Removes both icons' touch listeners.
    ~SettingsItemControlsView() override;

    /// The title over the two icons, both lit until the first `refresh`.
    bool init() override;
    /// The icons' frames and the title by the steering mode; a mode other than touch and tilt changes nothing.
    void refresh() override;

    engine::Sprite* getTouchIcon() const { return m_touchIcon; }
    engine::Sprite* getDeviceIcon() const { return m_deviceIcon; }

private:
    SettingsItemControlsView(GameController* controller, float width) : SettingsItemView(controller, width) {}

    /// A touch began on an icon's listener: false (not claimed) unless it lies on `icon` where the list shows
    /// it while the screen has the focus; then switches to `mode` unless it is in force, refreshes, and claims.
    bool onIconTouch(engine::Touch* touch, engine::Sprite* icon, ControlsType mode);
    engine::Sprite* addIcon(const std::string& frame, float x, ControlsType mode,
                            engine::RefPtr<engine::EventListenerTouchOneByOne>& listener);

    engine::Sprite* m_touchIcon = nullptr; // children
    engine::Sprite* m_deviceIcon = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> m_touchListener;
    engine::RefPtr<engine::EventListenerTouchOneByOne> m_deviceListener;
};
