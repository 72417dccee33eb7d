/*
 * Holds a map's fragments in playing order, hands them out by index and can put them in random
 * order.
 */
#include "MapContainer.h"

#include "Misc.h"

#include <utility>

void MapContainer::addFragment(std::unique_ptr<MapFragment> fragment)
{
    if (fragment)
    {
        m_fragments.push_back(std::move(fragment));
    }
}

MapFragment* MapContainer::getFragment(int k) const
{
    if (k < 0 || k >= getFragmentCount())
    {
        return nullptr;
    }
    return m_fragments[static_cast<size_t>(k)].get();
}

void MapContainer::removeAllFragments()
{
    m_fragments.clear();
}

void MapContainer::shuffle()
{
    // With a fixed seed, one number drawn from the shared generator seeds a local one, so the
    // order can be repeated.
    std::mt19937 generator(Misc::isSeedFixed() ? Misc::getGenerator()() : std::random_device("default")());
    shuffle(generator);
}

void MapContainer::shuffle(std::mt19937& generator)
{
    for (size_t i = 1; i < m_fragments.size(); ++i)
    {
        // The range includes i, so a fragment may also stay where it is.
        std::uniform_int_distribution<size_t> pick(0, i);
        std::swap(m_fragments[i], m_fragments[pick(generator)]);
    }
}
