/*
 * Draws the two benchmark frames with SDL2's software renderer into a surface in memory. SdlTarget
 * owns the surface, the renderer and the textures made through it; SdlStress and SdlPlay each hold
 * one, do their preparation in the constructor and leave only the drawing to draw(). Both keep a
 * reference to the frame they were given, so the frame must outlive them. Scene positions have y
 * upwards while SDL rows run downwards, hence the subtraction from kHeight in the placing code.
 * ok() tells whether the setup succeeded and is to be asked before draw().
 */
#include "SdlFrames.h"

#include <algorithm>
#include <cmath>

namespace bench
{

// A failure leaves null pointers instead of throwing: without a surface no renderer is attempted,
// and ok() then answers false.
SdlTarget::SdlTarget()
{
    _surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (_surface)
        _renderer = SDL_CreateSoftwareRenderer(_surface);
}

// The order matters: SDL_DestroyRenderer also frees the textures of its renderer, so destroying
// them afterwards would touch freed memory, and the surface must outlast the renderer that draws
// into it.
SdlTarget::~SdlTarget()
{
    for (SDL_Texture* t : _textures)
        SDL_DestroyTexture(t);
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_surface)
        SDL_FreeSurface(_surface);
}

SDL_Texture* SdlTarget::texture(const Picture& p, bool linear)
{
    if (!_renderer)
        return nullptr;
    // The surface borrows the picture's pixels, at four bytes each. The texture gets its own copy
    // of them, so the surface can be freed at once and the picture is not needed later.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(p.rgba.data()), p.width, p.height, 32,
                                                        p.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, s);
    SDL_FreeSurface(s);
    if (!t)
        return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // From here on the target owns the texture; callers hold a plain pointer and must not destroy
    // it.
    _textures.push_back(t);
    return t;
}

namespace
{

SDL_Rect rectOf(const Cell& c) { return {c.x, c.y, c.w, c.h}; }

// A sprite's destination rectangle: centred on its position, y flipped to SDL's downward rows.
SDL_FRect destination(const SpriteInstance& s, float w, float h)
{
    // A 32 x 32 cell at scale 0.5 centred on (100, 700) becomes a 16 x 16 rectangle at x = 100 - 8
    // = 92, y = 800 - 700 - 8 = 92.
    float sw = w * s.scale, sh = h * s.scale;
    return {s.x - sw / 2, static_cast<float>(kHeight) - s.y - sh / 2, sw, sh};
}

} // namespace

// Rotates and scales the sprites once, so the geometry mode repeats none of that per frame. The
// arrays are filled in both modes but read only when `geometry` is set.
SdlStress::SdlStress(const StressFrame& frame, bool geometry) : _frame(frame), _geometry(geometry)
{
    _sheet = _target.texture(frame.sheet, true);
    const float tw = static_cast<float>(frame.sheet.width), th = static_cast<float>(frame.sheet.height);
    for (const SpriteInstance& s : frame.sprites)
    {
        const Cell& c = frame.cells[s.cell];
        // With rows growing downwards a positive angle turns clockwise, as in SDL_RenderCopyExF,
        // so both modes agree. At 90 degrees the corner (-hw, -hh) goes to (hh, -hw), from top
        // left to top right.
        float r = s.degrees * 3.14159265f / 180.0f, cs = std::cos(r), sn = std::sin(r);
        float hw = c.w * s.scale / 2, hh = c.h * s.scale / 2;
        float cx = s.x, cy = static_cast<float>(kHeight) - s.y;
        const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        const float uv[4][2] = {{float(c.x), float(c.y)},
                                {float(c.x + c.w), float(c.y)},
                                {float(c.x + c.w), float(c.y + c.h)},
                                {float(c.x), float(c.y + c.h)}};
        // Taken before this sprite's vertices are added: the third sprite has base 8 and the
        // indices 8, 9, 10 and 8, 10, 11, two triangles sharing a diagonal.
        int base = static_cast<int>(_vertices.size());
        for (int k = 0; k < 4; ++k)
        {
            // Clockwise on screen with rows growing downwards.
            float x = corners[k][0] * cs - corners[k][1] * sn, y = corners[k][0] * sn + corners[k][1] * cs;
            SDL_Vertex v;
            v.position = {cx + x, cy + y};
            v.color = {255, 255, 255, s.opacity};
            v.tex_coord = {uv[k][0] / tw, uv[k][1] / th};
            _vertices.push_back(v);
        }
        for (int k : {0, 1, 2, 0, 2, 3})
            _indices.push_back(base + k);
    }
}

void SdlStress::draw()
{
    SDL_Renderer* r = _target.renderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    if (_geometry)
        SDL_RenderGeometry(r, _sheet, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                           static_cast<int>(_indices.size()));
    else
        for (const SpriteInstance& s : _frame.sprites)
        {
            const Cell& c = _frame.cells[s.cell];
            SDL_Rect src = rectOf(c);
            SDL_FRect dst = destination(s, float(c.w), float(c.h));
            // The alpha belongs to the shared sheet, so it is set anew before each copy; the
            // geometry mode carries it in the vertex colours.
            SDL_SetTextureAlphaMod(_sheet, s.opacity);
            SDL_RenderCopyExF(r, _sheet, &src, &dst, s.degrees, nullptr, SDL_FLIP_NONE);
        }
    // SDL queues drawing commands; the flush carries them out now, so the pixels are in the
    // surface when draw() returns.
    SDL_RenderFlush(r);
}

SdlPlay::SdlPlay(const PlayFrame& frame) : _frame(frame)
{
    SDL_Renderer* r = _target.renderer();
    if (!r)
        return;
    _tileset = _target.texture(frame.tileset, true);
    _objects = _target.texture(frame.objects, true);
    _flake = _target.texture(frame.flake, true);
    _glyphs = _target.texture(frame.glyphs, false);
    // Not in the target's list of textures; it is freed along with the renderer.
    _map = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    if (_map)
        SDL_SetTextureBlendMode(_map, SDL_BLENDMODE_BLEND);
}

void SdlPlay::draw()
{
    SDL_Renderer* r = _target.renderer();
    SDL_SetRenderTarget(r, _map);
    for (int row = 0; row < _frame.rows; ++row)
        for (int col = 0; col < _frame.columns; ++col)
        {
            SDL_Rect src = rectOf(_frame.tileCells[_frame.tiles[row * _frame.columns + col]]);
            // Row 0 of the map is its top; the map is scrolled by scrollY (y up).
            float yUp = (_frame.rows - 1 - row) * 32.0f + _frame.scrollY;
            // With 25 rows, the last row at scrollY 0 has yUp 0 and lands at 800 - 0 - 32 = 768;
            // scrollY 10 lifts it to 758.
            SDL_FRect dst{col * 32.0f, kHeight - yUp - 32.0f, 32, 32};
            SDL_RenderCopyF(r, _tileset, &src, &dst);
        }
    for (const SpriteInstance& s : _frame.sprites)
    {
        const Cell& c = _frame.objectCells[s.cell];
        SDL_Rect src = rectOf(c);
        SpriteInstance moved = s;
        moved.y += _frame.scrollY;
        SDL_FRect dst = destination(moved, float(c.w), float(c.h));
        if (s.degrees != 0)
            SDL_RenderCopyExF(r, _objects, &src, &dst, s.degrees, nullptr, SDL_FLIP_NONE);
        else
            SDL_RenderCopyF(r, _objects, &src, &dst);
    }
    // The map must stop being the render target before it can be copied as a texture.
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    // Darkness as a plain colour modulation of the whole map.
    uint8_t k = static_cast<uint8_t>(std::clamp((1.0f + _frame.darkValue) * _frame.light, 0.0f, 1.0f) * 255);
    // A darkValue of -0.5 with light 1 gives 0.5 * 255 = 127.5, cut to 127: about half brightness.
    // The clamp keeps the cast within a byte.
    SDL_SetTextureColorMod(_map, k, k, k);
    SDL_RenderCopy(r, _map, nullptr, nullptr);
    // Lines follow the renderer's blend mode, not a texture's; without it the rain's alpha would
    // have no effect.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (const Line& l : _frame.rain)
    {
        SDL_SetRenderDrawColor(r, l.r, l.g, l.b, l.a);
        SDL_RenderDrawLineF(r, l.x0, kHeight - l.y0, l.x1, kHeight - l.y1);
    }
    for (const SpriteInstance& s : _frame.snow)
    {
        SDL_Rect src{0, 0, 16, 16};
        SDL_FRect dst = destination(s, 16, 16);
        SDL_SetTextureAlphaMod(_flake, s.opacity);
        SDL_RenderCopyExF(r, _flake, &src, &dst, s.degrees, nullptr, SDL_FLIP_NONE);
    }
    for (const SpriteInstance& s : _frame.text)
    {
        const Cell& c = _frame.glyphCells[s.cell];
        SDL_Rect src = rectOf(c);
        // Text positions are the glyph's lower left corner, not its centre: a glyph 12 high at y
        // 100 starts at row 800 - 100 - 12 = 688.
        SDL_FRect dst{s.x, kHeight - s.y - c.h, float(c.w), float(c.h)};
        SDL_RenderCopyF(r, _glyphs, &src, &dst);
    }
    SDL_RenderFlush(r);
}

} // namespace bench
