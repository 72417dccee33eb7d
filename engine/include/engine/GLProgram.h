// CPU fragment programs: what a draw does to each pixel's colour before blending, with named uniforms.
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine
{

class Texture2D;

/// One declared uniform of a program: its name and its number of float components (1 to 4).
struct UniformInfo
{
    std::string name;
    int components = 1;
};

/// What a per-pixel fragment program sees. Colours are 0..1 floats, premultiplied like the textures.
struct FragmentInput
{
    /// The texture sampled at the pixel (filtered as the texture says); white for untextured draws.
    Color4F texel;
    /// The draw's vertex colour (premultiplied when the sprite's opacity modifies its colour).
    Color4F vertexColor;
    /// The pixel's texture coordinate, normalised over the whole texture (0..1, y down).
    Vec2 texCoord;
    /// The texture, or null for untextured draws.
    const Texture2D* texture = nullptr;
    /// Whether sample() filters bilinearly.
    bool smooth = true;

    /// The texture at any normalised coordinate (clamped to the texture's edge); transparent without texture.
    Color4F sample(Vec2 coord) const;
};

/// A named-by-cache program run on every pixel a sprite covers. Three kinds exist:
/// - the default program: colour = texel x vertex colour (fast path);
/// - colour programs: a function rewriting a run of colours c = texel x vertex colour, for programs whose output
///   depends on c and the uniforms only (brightness, darkness); fast;
/// - fragment programs: a function of the full FragmentInput, called per pixel (free-form, slower).
/// Uniform values live in a GLProgramState; the program only declares their names and sizes.
class GLProgram : public Ref
{
public:
    /// The default program for textured, coloured sprites.
    static constexpr const char* SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
    /// Another name of the default program.
    static constexpr const char* SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";

    /// Computes `count` premultiplied RGBA8 colours (bytes R, G, B, A) from as many input colours; `in` and `out`
    /// may be the same array. `uniforms` holds the state's floats in declaration order.
    using ColorFunction = void (*)(const uint32_t* in, uint32_t* out, int count, const float* uniforms);
    /// Computes one pixel's colour (premultiplied, 0..1; clamped afterwards) from its input and the uniforms.
    using FragmentFunction = std::function<Color4F(const FragmentInput& in, const float* uniforms)>;

    /// The default program; autoreleased.
    static GLProgram* createDefault();
    /// A colour program; autoreleased. Null when `function` is null.
    static GLProgram* createWithColorFunction(std::vector<UniformInfo> uniforms, ColorFunction function);
    /// A fragment program; autoreleased. Null when `function` is empty.
    static GLProgram* createWithFragmentFunction(std::vector<UniformInfo> uniforms, FragmentFunction function);

    /// True for the default program.
    bool isDefault() const { return !_colorFunction && !_fragmentFunction; }
    ColorFunction getColorFunction() const { return _colorFunction; }
    const FragmentFunction& getFragmentFunction() const { return _fragmentFunction; }
    const std::vector<UniformInfo>& getUniforms() const { return _uniforms; }
    /// Index of the first float of uniform `name` in the state's array, or -1; `components` receives its size.
    int getUniformOffset(const std::string& name, int* components = nullptr) const;
    /// Total number of floats of all uniforms.
    int getUniformFloatCount() const { return _floatCount; }

private:
    GLProgram() = default;
    void setUniforms(std::vector<UniformInfo> uniforms);

    std::vector<UniformInfo> _uniforms;
    std::vector<int> _offsets;
    int _floatCount = 0;
    ColorFunction _colorFunction = nullptr;
    FragmentFunction _fragmentFunction;
};

/// The programs the game registers by name at start-up. Each returns a new autoreleased program.
namespace programs
{
/// "shaderBrightness": uniform float f_bright; rgb = c.rgb * f_bright, alpha = c.a.
GLProgram* createBrightness();
/// "shaderDarkness": uniforms float f_value, float f_light; when c.r < 1 or c.g < 1, rgb = (c.rgb + f_value) *
/// f_light, otherwise rgb = c.rgb * f_light; alpha = c.a.
GLProgram* createDarkness();
/// "shaderGlobe": uniforms vec2 u_size, float u_time, float u_radius_pow, vec2 u_rect_origin, vec2 u_rect_size;
/// a scrolling spherical lens view of a texture region.
GLProgram* createGlobe();
} // namespace programs

} // namespace engine
