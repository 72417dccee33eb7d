// Base of the rows of the settings page: a title and one control bound to one setting or one action.
#pragma once

#include "engine/Label.h"
#include "engine/Node.h"

#include <string>

class GameController;

/// A row built for the width of the page's scroll view. The page builds every row once, stacks them by their
/// content sizes and calls `refresh` on all of them each time it is shown, so that a row always shows the
/// current value of its setting.
class SettingsItemView : public engine::Node
{
public:
    /// The node's initialisation alone; false when it fails.
    bool init() override;
    /// Brings the control to the current value of its setting; empty here.
    virtual void refresh() {}
    float getWidth() const { return m_width; }
    engine::Label* getTitleLabel() const { return m_titleLabel; }

protected:
    /// The content size starts as (width, 120) until `init` lays the row out.
    SettingsItemView(GameController* controller, float width);

    /// Two-phase creation of a row type: construct, `init`, autorelease; null when `init` fails.
    template <class Row> static Row* make(Row* row)
    {
        if (!row->init())
        {
            delete row;
            return nullptr;
        }
        row->autorelease();
        return row;
    }

    /// Makes, adds and keeps the title: the text of `key` in the menu font at 18, wrapped to `share` of the
    /// width, centred, tinted the menu green, at (x, 0). False when the font cannot be loaded.
    bool addTitle(const std::string& key, float share, float x);
    /// True while the settings page's screen has the focus (no dialog over it, not sliding out).
    bool isActive() const;
    /// The click event's sound.
    void click();

    GameController* m_controller = nullptr; // not owned
    float m_width = 0.0f;
    engine::Label* m_titleLabel = nullptr; // a child
};
