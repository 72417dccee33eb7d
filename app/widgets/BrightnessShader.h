// The pressed and selected look of buttons and menu items: a picture drawn brighter.
#pragma once

namespace engine
{
class Node;
}

/// Draws a sprite with the GL program "shaderBrightness" (its uniform "f_bright" is the factor by which the
/// picture's colour is multiplied) or with the engine's standard sprite program again. Each sprite gets its
/// own program state, so one pressed button never changes the brightness of another.
class BrightnessShader
{
public:
    /// The name of the program that the loader registers.
    static constexpr const char* kProgramName = "shaderBrightness";
    /// The name of its brightness factor.
    static constexpr const char* kUniform = "f_bright";

    /// `node` (a sprite; other nodes are left alone) is drawn `brightness` times as bright. Nothing when the
    /// program is not registered.
    static void apply(engine::Node* node, float brightness);
    /// `node` (a sprite) is drawn with the standard program for textured, coloured sprites.
    static void clear(engine::Node* node);
    /// The brightness `node` is drawn with: its factor under the brightness program, else 1.
    static float getBrightness(const engine::Node* node);
};
