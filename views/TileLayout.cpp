/*
 * Arranges a tile's three sprites in one line and creates its text labels. The two functions share
 * no state.
 */
#include "TileLayout.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

using namespace engine;

namespace TileLayout
{

void layOut(Node* tile, Sprite* picture, Sprite* number, Sprite* orders, const Sprite* plate)
{
    const Size p = picture->getContentSize();
    const Size n = number->getContentSize();
    const Size o = orders->getContentSize();
    const float gap = n.width * 0.1f;
    const float width = p.width + n.width + o.width + 2.0f * gap;
    const float height = p.height + (plate ? plate->getContentSize().height : 0.0f);
    tile->setContentSize(Size(width, height));

    // The picture is placed by its lower left corner, the badges by their centres. With widths
    // 100, 20 (number) and 40 (orders) the gap is 2 and the tile 164: the picture starts at 32,
    // the badges at 20 and 154. The shift of 10 below makes that 22, 10 and 144, so the row spans
    // exactly 0 to 164.
    const float px = width * 0.5f - p.width * 0.5f;
    picture->setPosition(px, 0.0f);
    number->setPosition(px - n.width * 0.5f - gap, p.height - n.height * 0.5f);
    orders->setPosition(px + p.width + o.width * 0.5f + gap, p.height - o.height * 0.5f);

    // The badges differ in width: the row moves left by half the difference to fill the tile exactly.
    const float shift = (o.width - n.width) * 0.5f;
    for (Node* piece : {static_cast<Node*>(picture), static_cast<Node*>(number), static_cast<Node*>(orders)})
    {
        piece->setPositionX(piece->getPositionX() - shift);
    }
}

Label* addLabel(Node* parent, const std::string& text, float size, float width, const Color3B& color, float x, float y)
{
    Label* label = Label::createWithTTF(text, "fonts/menu_font.ttf", size, Size(width, 0.0f), TextHAlignment::CENTER,
                                        TextVAlignment::CENTER);
    if (!label)
    {
        return nullptr;
    }
    label->setColor(color);
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

} // namespace TileLayout
