// A settings row with a title on the left and a check box on the right.
#pragma once

#include "SettingsItemView.h"

#include "engine/ui/CheckBox.h"

/// The box starts unselected until the first `refresh`. A change the player makes reaches `onChanged`; a
/// change made while the screen has no focus is undone.
class SettingsItemCheckBoxView : public SettingsItemView
{
public:
    /// The title at -0.25 of the width, the box at +0.25; the row is as tall as the taller of them.
    bool init() override;
    engine::ui::CheckBox* getCheckBox() const { return m_checkBox; }

protected:
    SettingsItemCheckBoxView(GameController* controller, float width, std::string titleKey, float titleShare)
        : SettingsItemView(controller, width), m_titleKey(std::move(titleKey)), m_titleShare(titleShare)
    {
    }

    /// The player selected (true) or unselected the box.
    virtual void onChanged(bool selected) = 0;

    engine::ui::CheckBox* m_checkBox = nullptr; // a child

private:
    std::string m_titleKey;
    float m_titleShare = 0.5f;
};
