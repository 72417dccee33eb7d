/*
 * Loads texel files in two ways, by mapping the file and pointing into its pages or by reading it
 * into a vector. Both use the same header check and write to the caller's struct only after all
 * checks have passed. Mapped texels stay valid for as long as someone holds the keeper that comes
 * with them.
 */
#include "render/TexelFile.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::render
{

namespace
{

// Puts the number together byte by byte, so the pointer needs no alignment: the bytes 2, 1, 0, 0
// give 258.
uint32_t littleEndian(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

struct FileCloser
{
    void operator()(FILE* f) const { std::fclose(f); }
};

// The sizes and scale a header gives; false when it is not one of a texel file or its sides are out of range.
bool readHeader(const unsigned char* head, uint32_t& width, uint32_t& height, float& contentScale)
{
    if (std::memcmp(head, kTexelMagic, sizeof kTexelMagic) != 0)
        return false;
    width = littleEndian(head + 8);
    height = littleEndian(head + 12);
    const uint32_t scale = littleEndian(head + 16);
    // A stored 128 means a scale of 2. Values outside 1 to 4096 do not fail the file; it is then
    // used at a scale of 1.
    contentScale = scale >= 1 && scale <= 64 * 64 ? static_cast<float>(scale) / 64.0f : 1.0f;
    return width > 0 && height > 0 && width <= kTexelMaxSide && height <= kTexelMaxSide;
}

} // namespace

bool mapTexelFile(const std::string& path, TexelMapping& out)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st{};
    // The size is checked before mapping because readHeader takes a full header for granted and is
    // given no length.
    const bool sized = ::fstat(fd, &st) == 0 && st.st_size >= static_cast<off_t>(kTexelHeaderSize);
    void* base = sized ? ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0) : MAP_FAILED;
    ::close(fd); // the mapping stays valid without the descriptor
    if (base == MAP_FAILED)
        return false;
    const size_t length = static_cast<size_t>(st.st_size);
    // The keeper takes over the mapping before the header is checked, so the failing return below
    // unmaps it as well. It carries the length because munmap needs it.
    std::shared_ptr<const void> keeper(base, [length](const void* p) { ::munmap(const_cast<void*>(p), length); });
    const auto* bytes = static_cast<const unsigned char*>(base);
    uint32_t width = 0, height = 0;
    float scale = 1.0f;
    if (!readHeader(bytes, width, height, scale) ||
        length < kTexelHeaderSize + static_cast<size_t>(width) * height * 4)
        return false;
    out.keeper = std::move(keeper);
    // A mapping starts on a page boundary and the header is 20 bytes, a multiple of 4, so the
    // words behind it are aligned.
    out.texels = reinterpret_cast<const uint32_t*>(bytes + kTexelHeaderSize);
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.contentScale = scale;
    return true;
}

bool readTexelFile(const std::string& path, TexelPicture& out)
{
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return false;
    unsigned char head[kTexelHeaderSize];
    uint32_t width = 0, height = 0;
    float scale = 1.0f;
    if (std::fread(head, 1, sizeof head, file.get()) != sizeof head || !readHeader(head, width, height, scale))
        return false;
    std::vector<uint32_t> texels(static_cast<size_t>(width) * height);
    // Items of 4 bytes are counted, so a file cut short gives a smaller number and fails. Bytes
    // after the last pixel are not read.
    if (std::fread(texels.data(), 4, texels.size(), file.get()) != texels.size())
        return false;
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "texels are kept as little-endian words");
    out.texels = std::move(texels);
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.contentScale = scale;
    return true;
}

} // namespace engine::render
