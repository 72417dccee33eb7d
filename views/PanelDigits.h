// The common build of the cockpit's number panels: a background picture and a row of digit pictures.
#pragma once

#include "engine/Node.h"
#include "engine/Sprite.h"

#include <string>
#include <vector>

class GameController;

/// A plain node whose content size is its background's, with a centred row of digit sprites. A digit font is a
/// folder of ten sprite frames "0.png" to "9.png"; a digit sprite shows a digit by taking the frame of that name.
/// The members keep their own value and range rule and hand the text to `showDigits`.
class PanelDigits : public engine::Node
{
public:
    /// The digit sprites, leftmost first (children of the panel).
    const std::vector<engine::Sprite*>& getDigits() const { return m_digits; }
    engine::Sprite* getBackground() const { return m_background; }
    /// The digit font's folder ("gfx/cockpit/font_points/").
    const std::string& getFont() const { return m_font; }

protected:
    explicit PanelDigits(GameController* controller) : m_controller(controller) {}

    /// Adds the background at the origin, takes its size, then `count` digits of `font` side by side at
    /// `rowY` (in digit heights), centred on the origin. False when the background or a digit cannot be made.
    bool build(const std::string& background, const std::string& font, int count, float rowY);
    /// Gives digit i the frame of character i of `text` (a digit). Characters other than digits, and
    /// digits beyond the text, leave their sprite as it is.
    void showDigits(const std::string& text);
    /// Moves every digit by `dx` (the coins panel shifts its row to make room for the coin).
    void shiftDigits(float dx);

    GameController* m_controller = nullptr; // kept, not used
    engine::Sprite* m_background = nullptr;
    std::vector<engine::Sprite*> m_digits;
    std::string m_font;
    /// The font's frames of "0" to "9", looked up once (null where missing): a counter that changes every
    /// frame builds no names.
    engine::RefPtr<engine::SpriteFrame> m_digitFrames[10];
};
