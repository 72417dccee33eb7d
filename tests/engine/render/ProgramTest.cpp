// The CPU programs: brightness, darkness and globe on sample pixels, and how programs and their states are shared.
#include "engine/AutoreleasePool.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/GLProgramState.h"
#include "engine/Renderer.h"

#include "RenderTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using rendertest::at;

namespace
{

// Draws one texel of `texel` (straight alpha) with vertex colour `vertex` through `state` over black and
// returns the resulting pixel.
Color4B shade(GLProgramState* state, Color4B texel, Color4B vertex = {255, 255, 255, 255})
{
    auto tex = rendertest::texture(1, 1, [&](int, int) { return texel; });
    Renderer r;
    r.beginFrame(1, 1, Color4B{0, 0, 0, 255});
    TexturedQuad q = TexturedQuad::forRect(tex.get(), Rect(0, 0, 1, 1), Rect(0, 0, 1, 1));
    q.color = vertex;
    q.program = state;
    r.drawQuad(q, AffineTransform::identity());
    return at(r, 0, 0);
}

class ProgramTest : public testing::Test
{
protected:
    void TearDown() override
    {
        GLProgramCache::destroyInstance();
        AutoreleasePool::getInstance().clear();
    }
};

} // namespace

TEST_F(ProgramTest, BrightnessScalesColourKeepsAlpha)
{
    GLProgramState* s = GLProgramState::create(programs::createBrightness());
    struct Case
    {
        float bright;
        Color4B in, out;
    };
    const Case cases[] = {{1.0f, {100, 50, 200, 255}, {100, 50, 200, 255}},
                          {1.15f, {100, 50, 200, 255}, {115, 58, 230, 255}},
                          {2.0f, {100, 50, 200, 255}, {200, 100, 255, 255}},
                          {0.5f, {100, 50, 200, 255}, {50, 25, 100, 255}}};
    for (const Case& c : cases)
    {
        s->setUniformFloat("f_bright", c.bright);
        EXPECT_TRUE(rendertest::near(shade(s, c.in), c.out, 1)) << c.bright << " " << shade(s, c.in);
    }
}

TEST_F(ProgramTest, DarknessLiftsAllButFullRedAndGreen)
{
    GLProgramState* s = GLProgramState::create(programs::createDarkness());
    struct Case
    {
        float value, light;
        Color4B in, out;
    };
    const Case cases[] = {
        {0.0f, 1.0f, {120, 60, 30, 255}, {120, 60, 30, 255}},     // neutral
        {-0.2f, 1.0f, {200, 150, 100, 255}, {149, 99, 49, 255}},  // dusk
        {-0.4f, 1.0f, {100, 100, 100, 255}, {0, 0, 0, 255}},      // night clamps at black
        {-0.4f, 1.0f, {255, 255, 255, 255}, {255, 255, 255, 255}}, // white lights stay lit
        {-0.4f, 1.0f, {255, 255, 0, 255}, {255, 255, 0, 255}},    // yellow lights too
        {-0.4f, 1.0f, {255, 254, 0, 255}, {153, 152, 0, 255}},    // almost yellow is darkened
        {0.0f, 1.5f, {100, 100, 100, 255}, {150, 150, 150, 255}}, // lightning flash
        {-0.1f, 4.5f, {255, 255, 255, 255}, {255, 255, 255, 255}},
        {0.1f, 1.0f, {0, 0, 0, 255}, {26, 26, 26, 255}},
    };
    for (const Case& c : cases)
    {
        s->setUniformFloat("f_value", c.value);
        s->setUniformFloat("f_light", c.light);
        Color4B got = shade(s, c.in);
        EXPECT_TRUE(rendertest::near(got, c.out, 1)) << c.value << "/" << c.light << " " << c.in << " -> " << got;
    }
}

TEST_F(ProgramTest, GlobeShadesTheLensAndLeavesTheOutsideEmpty)
{
    auto tex = rendertest::texture(8, 8, [](int, int) { return Color4B{200, 200, 200, 255}; }, true);
    GLProgramState* s = GLProgramState::create(programs::createGlobe());
    s->setUniformVec2("u_size", {8, 8});
    s->setUniformVec2("u_rect_origin", {0, 0});
    s->setUniformVec2("u_rect_size", {8, 8});
    s->setUniformFloat("u_time", 0.3f);
    const float diffuseAtCentre = 1.0f / std::sqrt(1.5f); // normal (0, 0, 1) against the light
    for (float radiusPow : {0.25f, 1.0f})
    {
        s->setUniformFloat("u_radius_pow", radiusPow);
        Renderer r;
        r.beginFrame(8, 8, Color4B{0, 0, 0, 255});
        TexturedQuad q = TexturedQuad::forRect(tex.get(), Rect(0, 0, 8, 8), Rect(0, 0, 8, 8));
        q.program = s;
        r.drawQuad(q, AffineTransform::identity());
        // Near the centre: the texture times 0.5 * (diffuse + 1).
        EXPECT_NEAR(at(r, 4, 4).r, 200 * 0.5 * (diffuseAtCentre + 1), 6) << radiusPow;
        if (radiusPow == 0.25f)
        {
            EXPECT_EQ(at(r, 0, 0), (Color4B{0, 0, 0, 255})); // outside the lens: transparent
        }
        else
        {
            // A radius past the lens's rim must still give a sane colour (no root of a negative number).
            Color4B corner = at(r, 0, 0);
            EXPECT_LE(corner.r, 200);
            EXPECT_EQ(corner.r, corner.g);
        }
    }
}

TEST_F(ProgramTest, SharedStatesAndTheCache)
{
    GLProgramCache* cache = GLProgramCache::getInstance();
    GLProgram* standard = cache->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    ASSERT_NE(standard, nullptr);
    EXPECT_TRUE(standard->isDefault());
    EXPECT_EQ(cache->getGLProgram("shaderDarkness"), nullptr);
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgramName("shaderDarkness"), nullptr);

    cache->addGLProgram(programs::createDarkness(), "shaderDarkness");
    GLProgramState* a = GLProgramState::getOrCreateWithGLProgramName("shaderDarkness");
    GLProgramState* b = GLProgramState::getOrCreateWithGLProgramName("shaderDarkness");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b); // one state per program: a uniform set by one user is seen by all
    a->setUniformFloat("f_value", -0.4f);
    EXPECT_FLOAT_EQ(b->getUniformFloat("f_value"), -0.4f);
    GLProgramState* own = GLProgramState::create(cache->getGLProgram("shaderDarkness"));
    EXPECT_NE(own, a);
    EXPECT_FLOAT_EQ(own->getUniformFloat("f_value"), 0.0f);

    // An undeclared uniform is remembered but changes no pixel.
    own->setUniformFloat("f_light", 1.0f);
    own->setUniformFloat("u_unknown", 7.0f);
    EXPECT_FLOAT_EQ(own->getUniformFloat("u_unknown"), 7.0f);
    EXPECT_EQ(shade(own, {90, 90, 90, 255}), (Color4B{90, 90, 90, 255}));

    // The default program draws plain texel x colour.
    GLProgramState* plain = GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
    EXPECT_TRUE(rendertest::near(shade(plain, {90, 90, 90, 255}, {128, 128, 128, 128}), Color4B{45, 45, 45, 255}, 1));

    // A program of the game's own making, registered by name.
    cache->addGLProgram(GLProgram::createWithColorFunction({{"k", 1}}, [](const uint32_t* in, uint32_t* out, int n, const float* u) {
                            for (int i = 0; i < n; ++i)
                                out[i] = (in[i] & 0xFF000000u) | static_cast<uint32_t>(u[0]);
                        }),
                        "custom");
    GLProgramState* custom = GLProgramState::getOrCreateWithGLProgramName("custom");
    custom->setUniformFloat("k", 77);
    EXPECT_EQ(shade(custom, {1, 2, 3, 255}), (Color4B{77, 0, 0, 255}));
}
