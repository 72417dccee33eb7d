// The two gates that the launch and loading screens close over the screen being left and open again.
#pragma once

#include "engine/Types.h"

namespace engine
{
class Node;
class Sprite;
} // namespace engine

/// Geometry shared by the privacy, loader and loading screens: the same two standalone images, scaled to the
/// visible height, meeting at the same closed positions.
class LoaderGates
{
public:
    /// Picture of the left gate.
    static constexpr const char* LEFT_IMAGE = "gfx/loader/gate_left.png";
    /// Picture of the right gate.
    static constexpr const char* RIGHT_IMAGE = "gfx/loader/gate_right.png";

    /// Creates both gates from their image files, each scaled by visible height / left gate height, and adds
    /// them to `parent` at z order `z`. Returns false (and adds nothing) when either image cannot be loaded;
    /// `left` and `right` are then null.
    static bool create(engine::Node* parent, int z, engine::Sprite*& left, engine::Sprite*& right);
    /// The closed position of the left gate: 0.34 of its scaled width left of the centre, at mid height.
    static engine::Vec2 closedLeft(const engine::Sprite* left);
    /// The closed position of the right gate: 0.44 of its scaled width right of the centre, at mid height.
    static engine::Vec2 closedRight(const engine::Sprite* right);
    /// How far each gate travels between open and closed: 0.9 of the left gate's scaled width.
    static float travel(const engine::Sprite* left);
};
