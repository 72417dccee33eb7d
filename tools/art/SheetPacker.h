// Packs trimmed frames into one sheet image and writes the sheet's property list (format 2).
#pragma once

#include "Image.h"

#include <string>
#include <vector>

namespace art
{

/// One frame of a sheet: its trimmed pixels and where they came from and went.
struct SheetFrame
{
    std::string name;
    Image pixels;         ///< the trimmed image (what is stored in the sheet)
    double sourceWidth = 0;  ///< the untrimmed size in texels (points times the scale: not always whole)
    double sourceHeight = 0;
    int trimX = 0;        ///< top-left of the trimmed rectangle inside the source (y down)
    int trimY = 0;
    int x = 0;            ///< top-left of the frame in the sheet (y down), set by packSheet
    int y = 0;
};

/// Makes a sheet frame from a drawn source image: the transparent border is cut away (a fully transparent
/// image keeps one transparent pixel at its centre). The untrimmed size is the frame's size in points times the
/// image's scale (which the image's whole texels may round up).
SheetFrame trimFrame(const std::string& name, const Image& source);
SheetFrame trimFrame(const std::string& name, const Image& source, double sourceWidth, double sourceHeight);

/// A packed sheet.
struct Sheet
{
    Image image;                    ///< its scale is the frames' texels per point
    std::vector<SheetFrame> frames; ///< sorted by name
};

/// Packs the frames (sorted by name first, so the result depends only on the frames) into the smallest sheet
/// of power-of-two sides, from 64 x 64 up to 4096 x 4096, that holds them with `padding` pixels between
/// frames, up to 16384 x 16384. False (with `error`) when they do not fit or two frames share a name.
bool packSheet(std::vector<SheetFrame> frames, int padding, Sheet& sheet, std::string& error);

/// The property list of a sheet: "frames" with frame, offset, rotated, sourceColorRect and sourceSize per
/// frame (in texels), and "metadata" with format 2, the texture file name, the size and, when not 1, the scale
/// (texels per point).
std::string sheetPlist(const Sheet& sheet, const std::string& textureFileName);
/// The same naming a texel file of the sheet too ("texelsFileName" in the metadata), which the game loads in
/// place of the image.
std::string sheetPlist(const Sheet& sheet, const std::string& textureFileName, const std::string& texelsFileName);

/// A frame as a property list describes it (for the viewer and the checks).
struct PlistFrame
{
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;          ///< "frame"
    double offsetX = 0, offsetY = 0;         ///< "offset"
    bool rotated = false;
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0; ///< "sourceColorRect"
    double sourceW = 0, sourceH = 0;         ///< "sourceSize" (texels; points times the sheet's scale)
};

/// Reads a format-2 sheet property list; false (with `error`) when it is malformed.
bool readSheetPlist(const std::string& path, std::vector<PlistFrame>& frames, std::string& textureFileName,
                    int& sheetWidth, int& sheetHeight, std::string& error);
/// The same, with the sheet's scale (1 when the list gives none).
bool readSheetPlist(const std::string& path, std::vector<PlistFrame>& frames, std::string& textureFileName,
                    int& sheetWidth, int& sheetHeight, double& scale, std::string& error);

} // namespace art
