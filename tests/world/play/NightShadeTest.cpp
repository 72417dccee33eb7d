// The light of the map in play: darkening that keeps dark greys apart, lights that stay lit, and flashes.
#include "NightShade.h"
#include "PlayFixture.h"

#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace
{

// Channels are ints so that the tolerance checks compare plain numbers without wrapping at 0 or
// 255.
struct Rgba
{
    int r, g, b, a;
};

// Red goes in the lowest byte and alpha in the highest: {92, 103, 122, 255} becomes 0xFF7A675C.
// Channels must lie in 0 to 255, since nothing is masked and a larger one would spill into its
// neighbour.
uint32_t pack(Rgba c)
{
    return uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16 | uint32_t(c.a) << 24;
}

Rgba unpack(uint32_t p)
{
    return {int(p & 0xFF), int((p >> 8) & 0xFF), int((p >> 16) & 0xFF), int(p >> 24)};
}

// Seven copies of one pixel: the first four take the vector path where there is one, the last three the
// pixel-by-pixel one; every copy must come out the same.
Rgba shadeOne(Rgba in, float value, float light)
{
    std::array<uint32_t, 7> pixels;
    pixels.fill(pack(in));
    const float uniforms[2] = {value, light};
    // The same buffer is passed twice, so the shading is checked in place.
    NightShade::shade(pixels.data(), pixels.data(), int(pixels.size()), uniforms);
    for (uint32_t p : pixels)
        EXPECT_EQ(p, pixels[0]) << "the vector and the per-pixel paths differ";
    return unpack(pixels[0]);
}

TEST(NightShade, DarkensByScaleAndLiftKeepingLightsAndAlpha)
{
    struct Case
    {
        const char* what;
        Rgba in;
        float value, light;
        Rgba out;
    };
    // The darkened rows fit channel * (1 + value) + 0.15 * value * 255, cut off at 0 and then
    // multiplied by the light. For 92 at -0.4 that is 55.2 - 15.3 = 39.9, about 40. Brightening
    // only scales: 100 at 0.3 gives 130. A pixel with red and green both at 255 skips the
    // darkening but not the light, so 254 in green is already enough to be darkened.
    const Case cases[] = {
        {"no darkness, no flash: unchanged", {92, 103, 122, 255}, 0.0f, 1.0f, {92, 103, 122, 255}},
        // A plain subtraction of 0.4 would leave (0, 1, 20): the hull of a boat at night.
        {"a grey hull at night", {92, 103, 122, 255}, -0.4f, 1.0f, {40, 46, 58, 255}},
        {"day water at night, a deeper blue", {44, 140, 227, 255}, -0.4f, 1.0f, {11, 69, 121, 255}},
        {"a night storm", {200, 100, 50, 255}, -0.5f, 1.0f, {81, 31, 6, 255}},
        {"the darkest greys reach black", {20, 20, 20, 255}, -0.5f, 1.0f, {0, 0, 0, 255}},
        {"a yellow light shines at night", {255, 255, 0, 255}, -0.4f, 1.0f, {255, 255, 0, 255}},
        {"a white light, dimmed only by the light factor", {255, 255, 100, 255}, -0.4f, 0.5f, {127, 127, 50, 255}},
        {"almost yellow is darkened", {255, 254, 0, 255}, -0.4f, 1.0f, {138, 137, 0, 255}},
        {"a flash brightens", {200, 100, 50, 255}, 0.0f, 1.2f, {240, 120, 60, 255}},
        {"a flash at night", {200, 100, 50, 255}, -0.4f, 1.5f, {157, 67, 22, 255}},
        {"a half-transparent edge keeps its alpha", {100, 100, 100, 128}, -0.4f, 1.0f, {44, 44, 44, 128}},
        {"transparent stays transparent at night", {0, 0, 0, 0}, -0.4f, 1.0f, {0, 0, 0, 0}},
        {"a brightening never lights a transparent pixel", {0, 0, 0, 0}, 0.3f, 1.0f, {0, 0, 0, 0}},
        {"brightening scales", {100, 50, 10, 255}, 0.3f, 1.0f, {130, 65, 13, 255}},
        {"a factor beyond the range saturates", {200, 100, 50, 255}, 0.0f, 100.0f, {255, 255, 255, 255}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Rgba out = shadeOne(c.in, c.value, c.light);
        // Colours may differ by one for rounding, as with 39.9 against 40; alpha has to pass
        // through exactly.
        EXPECT_NEAR(out.r, c.out.r, 1);
        EXPECT_NEAR(out.g, c.out.g, 1);
        EXPECT_NEAR(out.b, c.out.b, 1);
        EXPECT_EQ(out.a, c.out.a);
    }
}

TEST(NightShade, DarkGreysStayApartAndInOrderAtNight)
{
    for (float value : {-0.4f, -0.5f}) // night, and night under a storm
    {
        // Starting at -1 lets the first grey come out fully black. At -0.5 a grey of 40 lands near
        // 1 and one of 60 near 11, so steps of 20 stay about 10 apart.
        int previous = -1;
        for (int grey = 40; grey <= 240; grey += 20)
        {
            const int out = shadeOne({grey, grey, grey, 255}, value, 1.0f).r;
            EXPECT_GT(out, previous) << "grey " << grey << " at " << value;
            previous = out;
        }
    }
}

// Takes its set-up from PlayTest. It needs a name other than NightShade because GoogleTest does
// not let one suite mix TEST and TEST_F.
class NightShadeProgram : public PlayTest
{
};

TEST_F(NightShadeProgram, IsMadeOnceWithTheDarknessUniforms)
{
    engine::GLProgram* program = NightShade::getProgram();
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(NightShade::getProgram(), program);
    // Ties the program to the very function whose pixels the tests above check.
    EXPECT_EQ(program->getColorFunction(), &NightShade::shade);
    engine::GLProgramState* state = engine::GLProgramState::create(program);
    ASSERT_NE(state, nullptr);
    state->setUniformFloat("f_value", -0.4f);
    state->setUniformFloat("f_light", 1.5f);
    EXPECT_FLOAT_EQ(state->getUniformFloat("f_value"), -0.4f);
    EXPECT_FLOAT_EQ(state->getUniformFloat("f_light"), 1.5f);
}

} // namespace
