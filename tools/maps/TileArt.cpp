/*
 * Renders the tile set as one image by finding, for each id, the drawing function registered under
 * the class name of its base id. The drawing sources fill the shared function table from static
 * initialisers. drawTileSet then sets the look once, has drawTile paint each tile on a surface of
 * its own and copies the result into the grid; the first tile that cannot be drawn ends the run.
 */
#include "TileArt.h"
#include "TilePaint.h"

#include "ArtKit.h"

#include <map>

namespace maps
{

namespace
{

std::map<std::string, TileDrawFunction>& table()
{
    // Being local, the map is built on the first call, so registration works whichever static
    // initialiser runs first.
    static std::map<std::string, TileDrawFunction> functions;
    return functions;
}

} // namespace

uint64_t TileContext::seed() const
{
    return art::hashText(cls.name + "/" + std::to_string(look.base));
}

bool registerTileDrawings(std::initializer_list<std::pair<const char*, TileDrawFunction>> functions)
{
    for (const auto& [name, fn] : functions)
        table()[name] = fn;
    return true;
}

bool drawTile(const TileSet& set, int id, art::Image& out, std::string& error)
{
    TileLook look = set.look(id);
    // A frame is drawn by the class of its base; base 0 marks an id that look() could not resolve.
    const TileClass* cls = look.base ? set.classOf(look.base) : nullptr;
    if (!cls)
    {
        error = "id " + std::to_string(id) + " has no class";
        return false;
    }
    auto it = table().find(cls->name);
    if (it == table().end())
    {
        error = "no drawing for tile class '" + cls->name + "'";
        return false;
    }
    int size = set.tileSize();
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    // Everything is clipped to the tile, so shapes may reach past its borders to join their neighbours.
    cairo_rectangle(cr, 0, 0, size, size);
    cairo_clip(cr);
    TileContext ctx{set, id, *cls, look, static_cast<double>(size)};
    it->second(cr, ctx);
    cairo_destroy(cr);
    out = art::fromSurface(s);
    cairo_surface_destroy(s);
    // Tiles are opaque: anything left transparent would show the map's background through the river.
    for (size_t i = 3; i < out.pixels.size(); i += 4)
        out.pixels[i] = 255;
    return true;
}

bool drawTileSet(const TileSet& set, const std::string& lookName, art::Image& out, std::string& error)
{
    const Look* look = findLook(lookName);
    if (!look)
    {
        error = "no drawing for the look '" + lookName + "'";
        return false;
    }
    // Must come before the loop, because the painting helpers take their colours from the current
    // look. It stays set after the return.
    setLook(*look);
    int size = set.tileSize();
    out = art::Image(set.columns() * size, set.rows() * size);
    for (int id = 1; id <= set.count(); ++id)
    {
        art::Image tile;
        if (!drawTile(set, id, tile, error))
            return false;
        // Ids start at 1 and cells at 0: with 8 columns, id 10 has index 9 and lands in column 1,
        // row 1.
        int index = id - 1;
        art::blit(out, tile, (index % set.columns()) * size, (index / set.columns()) * size);
    }
    return true;
}

} // namespace maps
