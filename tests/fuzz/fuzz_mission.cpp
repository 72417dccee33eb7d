// Mission files: the first byte picks the mission's goal (which decides how many count lines the header has),
// the rest is the file. Whatever the text, the map data read must agree with itself.
#include "FuzzSupport.h"

#include "Mission.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const auto goal = static_cast<MissionTarget>(static_cast<int>(data[0] % 13) - 1);
    Mission mission(1, 1, "fuzz", "fuzz.txt", goal);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (!mission.loadDataFromText(text))
        return 0;
    const int count = mission.getFragmentCount();
    if (count < 0 || static_cast<size_t>(count) != mission.getFragmentNames().size())
        fuzz::fail("the fragment count differs from the names read");
    if (!mission.getSharedWeather() || mission.getSharedWeather()->getTimes().empty() ||
        mission.getSharedWeather()->getConditions().empty())
        fuzz::fail("a mission without a weather to draw from");
    for (int k = -1; k <= count; ++k)
    {
        const MapWeather* w = mission.getFragmentWeather(k);
        if (w && (mission.isOneWeather() || k < 0 || k >= count || w->getTimes().empty() ||
                  w->getConditions().empty()))
            fuzz::fail("a fragment weather where none belongs");
        if (!w && !mission.isOneWeather() && k >= 0 && k < count)
            fuzz::fail("a fragment without its own weather");
    }
    mission.freeData();
    return 0;
}
