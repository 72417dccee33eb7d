/*
 * Builds and feeds the digit row that the number panels share. `build` caches the font's ten
 * frames, places the background and lines up the digit sprites; `showDigits` then only swaps
 * cached frames, so it needs `build` to have run first. With no sprites yet, both `showDigits` and
 * `shiftDigits` loop over nothing.
 */
#include "PanelDigits.h"

#include "engine/SpriteFrameCache.h"

using namespace engine;

bool PanelDigits::build(const std::string& background, const std::string& font, int count, float rowY)
{
    m_font = font;
    for (int d = 0; d < 10; ++d)
    {
        m_digitFrames[d] = SpriteFrameCache::getInstance()->getSpriteFrameByName(font + char('0' + d) + ".png");
    }
    m_background = Sprite::createWithSpriteFrameName(background);
    if (!m_background)
    {
        return false;
    }
    addChild(m_background);
    setContentSize(m_background->getContentSize());

    float x = 0.0f;
    for (int i = 0; i < count; ++i)
    {
        Sprite* digit = Sprite::createWithSpriteFrameName(font + "0.png");
        if (!digit)
        {
            return false;
        }
        const Size size = digit->getContentSize();
        digit->setPosition(x, rowY * size.height);
        x += size.width;
        addChild(digit);
        m_digits.push_back(digit);
    }
    if (!m_digits.empty())
    {
        const float w = m_digits.front()->getContentSize().width;
        // The row was laid out from x = 0, so it moves left by half its length, less half a digit
        // because positions are sprite centres. Five digits 20 wide stand at 0 to 80; the shift is
        // -50 + 10 = -40, giving -40 to 40. This relies on all digits being as wide as the first.
        shiftDigits(-static_cast<float>(count) * w / 2.0f + w / 2.0f);
    }
    return true;
}

void PanelDigits::shiftDigits(float dx)
{
    for (Sprite* digit : m_digits)
    {
        digit->setPositionX(digit->getPositionX() + dx);
    }
}

void PanelDigits::showDigits(const std::string& text)
{
    for (size_t i = 0; i < m_digits.size() && i < text.size(); ++i)
    {
        const char c = text[i];
        if (c < '0' || c > '9')
        {
            continue;
        }
        // A digit whose picture is missing keeps the one it shows.
        if (SpriteFrame* frame = m_digitFrames[c - '0'].get())
        {
            m_digits[i]->setSpriteFrame(frame);
        }
    }
}
