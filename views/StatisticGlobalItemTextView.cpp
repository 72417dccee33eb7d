/*
 * Builds a fixed two-column row from texts copied at creation. The constructor only stores them;
 * init makes both labels, places them and sizes the row, so create runs it before handing the row
 * out.
 */
#include "StatisticGlobalItemTextView.h"

#include <algorithm>

using namespace engine;

namespace
{

Label* makeLabel(const std::string& text, float size, float boxWidth)
{
    Label* label = Label::createWithTTF(text, "fonts/menu_font.ttf", size, Size(boxWidth, 0.0f), TextHAlignment::CENTER,
                                        TextVAlignment::CENTER);
    // A failed label is passed on as null, for init to test.
    if (label)
    {
        label->setTextColor(Color4B(121, 248, 157, 255));
        label->setAliasTexParameters();
    }
    return label;
}

} // namespace

StatisticGlobalItemTextView* StatisticGlobalItemTextView::create(GameController* controller, float width,
                                                                 const std::string& title, const std::string& value)
{
    auto* row = new StatisticGlobalItemTextView(controller, width, title, value);
    if (!row->init())
    {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool StatisticGlobalItemTextView::init()
{
    if (!StatisticGlobalItemView::init())
    {
        return false;
    }
    m_titleLabel = makeLabel(m_title, 18.0f, 0.4f * m_width);
    m_valueLabel = makeLabel(m_value, 22.0f, 0.4f * m_width);
    if (!m_titleLabel || !m_valueLabel)
    {
        // Neither label is a child yet, so the pointers are cleared rather than left pointing at
        // labels the row does not hold.
        m_titleLabel = m_valueLabel = nullptr;
        return false;
    }
    // In a width of 400 the box is 160 wide and centred at -100, so it covers -180 to -20.
    m_titleLabel->setPosition(-0.25f * m_width, 0.0f);
    addChild(m_titleLabel);
    m_valueLabel->setPosition(0.25f * m_width, 0.0f);
    addChild(m_valueLabel);
    setContentSize(
        Size(m_width, std::max(m_titleLabel->getContentSize().height, m_valueLabel->getContentSize().height)));
    return true;
}
