// The same benchmark frames drawn by SDL2's own software renderer into a surface.
#pragma once

#include "BenchScene.h"

#include <SDL.h>

#include <vector>

namespace bench
{

/// Owns a software renderer drawing into a 480 x 800 RGBA surface.
class SdlTarget
{
public:
    SdlTarget();
    ~SdlTarget();
    SdlTarget(const SdlTarget&) = delete;
    SdlTarget& operator=(const SdlTarget&) = delete;
    bool ok() const { return _renderer != nullptr; }
    SDL_Renderer* renderer() const { return _renderer; }
    SDL_Surface* surface() const { return _surface; }
    /// A texture of a picture, blended, with linear or nearest scaling.
    SDL_Texture* texture(const Picture& p, bool linear);

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::vector<SDL_Texture*> _textures;
};

/// Frame (a): `geometry` draws all sprites in one SDL_RenderGeometry call, otherwise one SDL_RenderCopyExF each.
class SdlStress
{
public:
    SdlStress(const StressFrame& frame, bool geometry);
    bool ok() const { return _target.ok() && _sheet; }
    void draw();
    SDL_Surface* surface() const { return _target.surface(); }

private:
    const StressFrame& _frame;
    bool _geometry;
    SdlTarget _target;
    SDL_Texture* _sheet = nullptr;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

/// Frame (b): the map into a target texture, shown with a colour modulation standing in for the darkness
/// program (SDL2 has no fragment programs), then rain lines, snow and text.
class SdlPlay
{
public:
    explicit SdlPlay(const PlayFrame& frame);
    bool ok() const { return _target.ok() && _map; }
    void draw();
    SDL_Surface* surface() const { return _target.surface(); }

private:
    const PlayFrame& _frame;
    SdlTarget _target;
    SDL_Texture* _map = nullptr;
    SDL_Texture* _tileset = nullptr;
    SDL_Texture* _objects = nullptr;
    SDL_Texture* _flake = nullptr;
    SDL_Texture* _glyphs = nullptr;
};

} // namespace bench
