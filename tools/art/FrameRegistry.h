// The drawing functions of the art, found by the name that the source lists give.
#pragma once

#include "FrameSource.h"

#include <cairo.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace art
{

/// What a drawing function is given: the frame's name, its size and its parameters. The context's origin is
/// the frame's top-left corner, y down, one unit per pixel; the surface starts transparent.
struct FrameContext
{
    const std::string& name;
    int width;
    int height;
    const Params& params;
};

using DrawFunction = void (*)(cairo_t* cr, const FrameContext& frame);

/// Adds drawing functions under their names; a family file calls it from a static initialiser:
///   static const bool registered = art::registerDrawings({{"logo", drawLogo}});
/// Returns true (so that it can initialise a constant).
bool registerDrawings(std::initializer_list<std::pair<const char*, DrawFunction>> functions);
/// The function of a name, or null.
DrawFunction findDrawing(const std::string& name);
/// Every registered name, sorted.
std::vector<std::string> drawingNames();

} // namespace art
