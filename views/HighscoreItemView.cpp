/*
 * Turns one highscore item into two labels, formatted by the static line functions and placed
 * around the row's origin. A null item gives an empty name and a score of zero.
 */
#include "HighscoreItemView.h"

#include "HighscoreItem.h"
#include "ViewKit.h"

#include "engine/Director.h"

using namespace engine;

namespace
{

// The two colours swap roles: the name is red outlined in sand, the score sand outlined in red.
const Color4B kRed(157, 54, 60, 255);
const Color4B kSand(235, 216, 165, 255);

// The box has a fixed width and a height of 0, which leaves the height to the text. May return
// null, which `initContent` tests for.
Label* makeLabel(const std::string& text, float size, float width, TextHAlignment align, const Color4B& color,
                 const Color4B& outline, int outlineWidth)
{
    Label* label =
        Label::createWithTTF(text, "fonts/main_font.ttf", size, Size(width, 0.0f), align, TextVAlignment::CENTER);
    if (label)
    {
        label->setTextColor(color);
        label->enableOutline(outline, outlineWidth);
        label->setAliasTexParameters();
    }
    return label;
}

} // namespace

HighscoreItemView* HighscoreItemView::create(GameController* controller, int place, HighscoreItem* item)
{
    auto* row = new HighscoreItemView(controller, place, item);
    row->init();
    row->initContent();
    row->autorelease();
    return row;
}

std::string HighscoreItemView::nameLine(int place, const std::string& name)
{
    return "  " + ViewKit::padded(place, 2) + "." + name;
}

// For example, 1234.9 becomes "001234" and two blanks.
std::string HighscoreItemView::scoreLine(float scores)
{
    // Whole part toward zero; no cap, so long scores are written in full.
    return ViewKit::padded(ViewKit::whole(scores), 6) + "  ";
}

void HighscoreItemView::initContent()
{
    const float w = Director::getInstance()->getVisibleSize().width;
    const std::string name = m_item ? m_item->name : std::string();
    // For w = 1000 the name box is 600 wide around -200, from -500 to 100, and the score box 500
    // wide around 250, from 0 to 500. They overlap by 100, but the texts are aligned to the outer
    // edges.
    m_nameLabel = makeLabel(nameLine(m_place, name), 26.0f, w * 0.6f, TextHAlignment::LEFT, kRed, kSand, 2);
    m_scoreLabel =
        makeLabel(scoreLine(m_item ? m_item->scores : 0.0f), 28.0f, w * 0.5f, TextHAlignment::RIGHT, kSand, kRed, 1);
    if (m_nameLabel)
    {
        m_nameLabel->setPosition(-0.2f * w, 0.0f);
        addChild(m_nameLabel);
    }
    if (m_scoreLabel)
    {
        m_scoreLabel->setPosition(0.25f * w, 0.0f);
        addChild(m_scoreLabel);
    }
    // Without a name label the row has no height, even if the score is there.
    setContentSize(Size(w, m_nameLabel ? m_nameLabel->getContentSize().height : 0.0f));
}
