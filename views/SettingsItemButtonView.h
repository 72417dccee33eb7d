// A settings row with a title on the left and a button on the right.
#pragma once

#include "SettingsItemView.h"

#include "engine/ui/Button.h"

/// The button acts when a touch on it ends while the screen has the focus; other phases do nothing.
class SettingsItemButtonView : public SettingsItemView
{
public:
    /// The title at -0.25 of the width, the button at +0.25; the row is as tall as the taller of them.
    bool init() override;
    engine::ui::Button* getButton() const { return m_button; }

protected:
    SettingsItemButtonView(GameController* controller, float width, std::string titleKey, std::string normal,
                           std::string pressed)
        : SettingsItemView(controller, width), m_titleKey(std::move(titleKey)), m_normal(std::move(normal)),
          m_pressed(std::move(pressed))
    {
    }

    /// The button was released on; `sender` is the button.
    virtual void onPressed(engine::Ref* sender) = 0;

private:
    std::string m_titleKey;
    std::string m_normal; // the button's pictures: sheet frames
    std::string m_pressed;
    engine::ui::Button* m_button = nullptr; // a child
};
