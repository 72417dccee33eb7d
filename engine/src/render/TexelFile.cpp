#include "render/TexelFile.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace engine::render
{

namespace
{

uint32_t littleEndian(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

struct FileCloser
{
    void operator()(FILE* f) const { std::fclose(f); }
};

} // namespace

bool readTexelFile(const std::string& path, TexelPicture& out)
{
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return false;
    unsigned char head[kTexelHeaderSize];
    if (std::fread(head, 1, sizeof head, file.get()) != sizeof head ||
        std::memcmp(head, kTexelMagic, sizeof kTexelMagic) != 0)
        return false;
    const uint32_t width = littleEndian(head + 8), height = littleEndian(head + 12), scale = littleEndian(head + 16);
    if (width == 0 || height == 0 || width > kTexelMaxSide || height > kTexelMaxSide)
        return false;
    std::vector<uint32_t> texels(static_cast<size_t>(width) * height);
    if (std::fread(texels.data(), 4, texels.size(), file.get()) != texels.size())
        return false;
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "texels are kept as little-endian words");
    out.texels = std::move(texels);
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.contentScale = scale >= 1 && scale <= 64 * 64 ? static_cast<float>(scale) / 64.0f : 1.0f;
    return true;
}

} // namespace engine::render
