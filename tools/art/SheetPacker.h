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
    int sourceWidth = 0;  ///< the untrimmed size
    int sourceHeight = 0;
    int trimX = 0;        ///< top-left of the trimmed rectangle inside the source (y down)
    int trimY = 0;
    int x = 0;            ///< top-left of the frame in the sheet (y down), set by packSheet
    int y = 0;
};

/// Makes a sheet frame from a drawn source image: the transparent border is cut away (a fully transparent
/// image keeps one transparent pixel at its centre).
SheetFrame trimFrame(const std::string& name, const Image& source);

/// A packed sheet.
struct Sheet
{
    Image image;
    std::vector<SheetFrame> frames; ///< sorted by name
};

/// Packs the frames (sorted by name first, so the result depends only on the frames) into the smallest sheet
/// of power-of-two sides, from 64 x 64 up to 4096 x 4096, that holds them with `padding` pixels between
/// frames. False (with `error`) when they do not fit or two frames share a name.
bool packSheet(std::vector<SheetFrame> frames, int padding, Sheet& sheet, std::string& error);

/// The property list of a sheet: "frames" with frame, offset, rotated, sourceColorRect and sourceSize per
/// frame, and "metadata" with format 2, the texture file name and the size.
std::string sheetPlist(const Sheet& sheet, const std::string& textureFileName);

/// A frame as a property list describes it (for the viewer and the checks).
struct PlistFrame
{
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;          ///< "frame"
    double offsetX = 0, offsetY = 0;         ///< "offset"
    bool rotated = false;
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0; ///< "sourceColorRect"
    int sourceW = 0, sourceH = 0;            ///< "sourceSize"
};

/// Reads a format-2 sheet property list; false (with `error`) when it is malformed.
bool readSheetPlist(const std::string& path, std::vector<PlistFrame>& frames, std::string& textureFileName,
                    int& sheetWidth, int& sheetHeight, std::string& error);

} // namespace art
