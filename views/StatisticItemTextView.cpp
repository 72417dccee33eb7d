/*
 * Builds a row from two labels and rewrites only the value on refresh. The title text is read
 * once, in init, while refresh asks the subclass's valueText for the figure and moves the value
 * label to suit its new width. Subclasses reach the run's figures through getPlayer, which gives
 * null at the first missing link.
 */
#include "StatisticItemTextView.h"

#include "Game.h"
#include "GameController.h"
#include "ViewKit.h"

#include <algorithm>

using namespace engine;

namespace
{

const Color4B kTextColor(121, 248, 157, 255);
// The gap between the title's colon and the value: a label's width stops at its last non-blank, so the space
// that ends the title takes none.
constexpr float kValueGap = 4.0f;

Label* makeLabel(const std::string& text, float size)
{
    Label* label = Label::createWithTTF(text, "fonts/menu_font.ttf", size, Size(0.0f, 0.0f), TextHAlignment::CENTER,
                                        TextVAlignment::CENTER);
    if (label)
    {
        label->setTextColor(kTextColor);
        label->setAliasTexParameters();
    }
    return label;
}

} // namespace

StatisticItemTextView::StatisticItemTextView(GameController* controller, float width, std::string titleKey,
                                             float valueSize)
    : StatisticItemView(controller, width), m_titleKey(std::move(titleKey)), m_valueSize(valueSize)
{
}

bool StatisticItemTextView::init()
{
    if (!StatisticItemView::init())
    {
        return false;
    }
    m_titleLabel = makeLabel(ViewKit::text(m_controller, m_titleKey) + ": ", 14.0f);
    m_valueLabel = makeLabel("", m_valueSize);
    if (!m_titleLabel || !m_valueLabel)
    {
        // Neither label has been added as a child yet; clearing both pointers lets refresh
        // recognise a row that was not built.
        m_titleLabel = m_valueLabel = nullptr;
        return false;
    }
    // Labels are placed by their centres: a title 60 wide sits at -30, so its right edge is on 0.
    m_titleLabel->setPosition(-0.5f * m_titleLabel->getContentSize().width, 0.0f);
    addChild(m_titleLabel);
    m_valueLabel->setPosition(kValueGap + 0.5f * m_valueLabel->getContentSize().width, 0.0f);
    addChild(m_valueLabel);
    setContentSize(
        Size(m_width, std::max(m_titleLabel->getContentSize().height, m_valueLabel->getContentSize().height)));
    return true;
}

void StatisticItemTextView::refresh()
{
    if (!m_valueLabel)
    {
        return;
    }
    m_valueLabel->setString(valueText());
    // New text changes the width, so the centre moves to hold the left edge: a value 30 wide sits
    // at 4 + 15 = 19.
    m_valueLabel->setPositionX(kValueGap + 0.5f * m_valueLabel->getContentSize().width);
}

Player* StatisticItemTextView::getPlayer() const
{
    const Game* game = m_controller ? m_controller->getGame() : nullptr;
    return game ? game->getPlayer() : nullptr;
}
