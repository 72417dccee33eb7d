/*
 * Runs the drawing function registered for a frame on a cairo surface, hands the result over as an
 * Image, and can put a nine-patch border around such an image. The scale given to drawFrame
 * travels in the image, where addNinePatchBorder reads it to turn margins in points into texels.
 */
#include "ArtBuild.h"

#include "FrameRegistry.h"

#include <algorithm>
#include <cmath>

namespace art
{

bool drawFrame(const FrameEntry& entry, Image& out, std::string& error) { return drawFrame(entry, 1.0, out, error); }

// The small deduction keeps a product that rounding errors pushed just above a whole number from
// gaining a texel. At scale 1.5, 10 points give 15 texels and 11 points give 17; the result is at
// least 1.
static int texelsOf(int points, double scale) { return std::max(1, static_cast<int>(std::ceil(points * scale - 1e-6))); }

bool drawFrame(const FrameEntry& entry, double scale, Image& out, std::string& error)
{
    DrawFunction fn = findDrawing(entry.function);
    if (!fn)
    {
        error = entry.origin + ": no drawing function '" + entry.function + "'";
        return false;
    }
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, texelsOf(entry.width, scale), texelsOf(entry.height, scale));
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    // The drawing functions draw in points, whatever the scale.
    if (scale != 1.0)
        cairo_scale(cr, scale, scale);
    FrameContext frame{entry.name, entry.width, entry.height, entry.params};
    fn(cr, frame);
    // A cairo context keeps its first error, so this one check also covers a surface that could
    // not be created.
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(s);
        error = entry.origin + ": drawing failed: " + cairo_status_to_string(status);
        return false;
    }
    out = fromSurface(s);
    out.scale = scale;
    cairo_surface_destroy(s);
    return true;
}

Image addNinePatchBorder(const Image& content, const Params& params)
{
    std::vector<double> m = params.numbers("stretch");
    int w = content.width, h = content.height;
    auto texels = [&](double points) { return static_cast<int>(std::lround(points * content.scale)); };
    int left = m.size() == 4 ? texels(m[0]) : w / 3;
    int top = m.size() == 4 ? texels(m[1]) : h / 3;
    int right = m.size() == 4 ? texels(m[2]) : w / 3;
    int bottom = m.size() == 4 ? texels(m[3]) : h / 3;
    Image out(w + 2, h + 2);
    out.scale = content.scale;
    blit(out, content, 1, 1);
    auto mark = [&](int x, int y) {
        uint8_t* p = out.at(x, y);
        p[0] = p[1] = p[2] = 0;
        p[3] = 255;
    };
    // Marks are shifted by one for the border. A content width of 30 without margins marks columns
    // 11 to 20 of the output.
    for (int x = left; x < w - right; ++x)
        mark(1 + x, 0);
    for (int y = top; y < h - bottom; ++y)
        mark(0, 1 + y);
    return out;
}

} // namespace art
