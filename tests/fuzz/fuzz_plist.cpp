// Property-list text as the stores and sprite sheets hold it: whatever parses must write back to a document
// that parses to the same text again (the stores are rewritten from what was read).
#include "FuzzSupport.h"

#include "engine/FileUtils.h"

using engine::FileUtils;

namespace
{

template <class T>
void checkRoundTrip(const T& value, bool (*parse)(std::string_view, T&), std::string (*serialize)(const T&))
{
    const std::string written = serialize(value);
    T again;
    if (!parse(written, again))
        fuzz::fail("a written property list does not read back:\n" + written);
    if (serialize(again) != written)
        fuzz::fail("a property list reads back different:\n" + written + "\n---\n" + serialize(again));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    engine::ValueMap map;
    if (FileUtils::parseValueMap(xml, map))
        checkRoundTrip<engine::ValueMap>(map, &FileUtils::parseValueMap, &FileUtils::serializeValueMap);
    else if (!map.empty())
        fuzz::fail("a refused dict left entries behind");
    engine::ValueVector vector;
    if (FileUtils::parseValueVector(xml, vector))
        checkRoundTrip<engine::ValueVector>(vector, &FileUtils::parseValueVector, &FileUtils::serializeValueVector);
    return 0;
}
