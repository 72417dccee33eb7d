// The row that campaign and mission tiles share: number badge, main picture, orders badge, in one line.
#pragma once

#include <string>

namespace engine
{
class Label;
class Node;
class Sprite;
struct Color3B;
} // namespace engine

namespace TileLayout
{
/// Sizes the tile to its row (the picture, both badges and the gaps; the plate's height on top when there is
/// one) and places the three pieces so that the badges' top edges are level with the picture's.
void layOut(engine::Node* tile, engine::Sprite* picture, engine::Sprite* number, engine::Sprite* orders,
            const engine::Sprite* plate);
/// A tile label: the menu font at `size`, wrapped to `width`, centred in its box, tinted `color`, at (x, y) on
/// `parent`; null when the font cannot be loaded.
engine::Label* addLabel(engine::Node* parent, const std::string& text, float size, float width,
                        const engine::Color3B& color, float x, float y);
} // namespace TileLayout
