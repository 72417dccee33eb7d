// Drawing of the frames of the source lists into images, sheet frames and nine-patches.
#pragma once

#include "FrameSource.h"
#include "Image.h"

#include <string>

namespace art
{

/// Draws one frame at its source size (for nine-patches: the content without the border). False (with
/// `error`) when the drawing function is unknown.
bool drawFrame(const FrameEntry& entry, Image& out, std::string& error);
/// The same at `scale` texels a point: the drawing function still draws in points (the context is scaled for
/// it); the image has the size in points times the scale, rounded up to whole texels, and carries the scale.
bool drawFrame(const FrameEntry& entry, double scale, Image& out, std::string& error);

/// Adds the one-pixel border of a nine-patch around drawn content: black marks on the top row and the left
/// column over the stretchable columns and rows, which the parameter "stretch=left,top,right,bottom" gives as
/// the fixed margins in points (default: a third of each side), times the content's scale.
Image addNinePatchBorder(const Image& content, const Params& params);

} // namespace art
