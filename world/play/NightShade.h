// The light of the map in play: the program the game view's post-effect pass draws the map through.
#pragma once

#include <cstdint>

namespace engine
{
class GLProgram;
}

/// The darkness of time of day and weather as a scale with a small lift, so that dark greys (boat hulls,
/// helicopters, forest water) stay apart at night instead of all reaching black.
///
/// Uniforms as the loader's darkness program: float "f_value" (0 leaves the picture as it is, negative
/// darkens) and float "f_light" (a brightness factor, 1 neutral, above 1 for lightning). Where red or green is
/// below full, rgb = (rgb × (1 + f_value) + kLift × min(f_value, 0)) × f_light; pixels whose red and green are
/// both full (white and yellow lights, snow) keep rgb × f_light, so lights still shine at night. At f_value
/// −0.4 a 40 % grey comes out at about 18 %, where a plain subtraction of 0.4 would make it black.
namespace NightShade
{

/// The share of f_value taken off every channel besides the scale (a deeper blue night on the river).
constexpr float kLift = 0.15f;

/// The name the program is kept under in the engine's program cache.
constexpr const char* kProgramName = "shaderNightShade";

/// The program, made and put in the program cache on first use.
engine::GLProgram* getProgram();

/// The colour function of the program over `count` pixels (red in the low byte, alpha in the high one);
/// `uniforms` are f_value and f_light. `in` and `out` may be the same.
void shade(const uint32_t* in, uint32_t* out, int count, const float* uniforms);

} // namespace NightShade
