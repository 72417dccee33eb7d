// Texel files: a picture stored as the renderer keeps it in memory (premultiplied RGBA8), so loading it is one
// read and no decode. The art tools write the sprite sheet this way next to its PNG.
//
// Layout (little-endian): the 8 bytes "HFTEXEL1", width and height (uint32), the content scale in 64ths of a
// texel a point (uint32), then width * height pixels of 4 bytes (R, G, B, A premultiplied), rows from the top.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::render
{

constexpr char kTexelMagic[8] = {'H', 'F', 'T', 'E', 'X', 'E', 'L', '1'};
constexpr size_t kTexelHeaderSize = 20;
/// The largest side a texel file may give.
constexpr uint32_t kTexelMaxSide = 16384;

/// A picture read from a texel file.
struct TexelPicture
{
    std::vector<uint32_t> texels;
    int width = 0;
    int height = 0;
    float contentScale = 1.0f;
};

/// A texel file mapped into memory: its texels are read from the file's pages as they are first touched.
struct TexelMapping
{
    std::shared_ptr<const void> keeper; ///< unmaps the file when the last holder lets go
    const uint32_t* texels = nullptr;
    int width = 0;
    int height = 0;
    float contentScale = 1.0f;
};

/// Maps the texel file at the full path `path`, with the checks of readTexelFile. False when it cannot.
bool mapTexelFile(const std::string& path, TexelMapping& out);

/// Reads the texel file at the full path `path`. False (and `out` untouched) when the file is missing, its
/// header is not one of a texel file, a side is 0 or above kTexelMaxSide, or it holds fewer pixels than it says.
bool readTexelFile(const std::string& path, TexelPicture& out);

} // namespace engine::render
