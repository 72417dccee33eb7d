#include "ViewBackgroundMapScroll.h"

#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace
{
// Enough for a window-high stack of the smallest sensible fragments; more means the fragments are unusable.
constexpr size_t kMaxNodes = 64;

/// Pixel-art tiles at a fractional scale: nearest texels keep them crisp and are cheaper to draw than smooth ones.
/// The tile set textures are shared through the texture cache, so this holds for every map that uses them.
void useNearestTexels(const TMXTiledMap& map)
{
    for (const TMXTilesetInfo& set : map.getMapInfo().getTilesets())
    {
        if (Texture2D* texture = TextureCache::getInstance()->getTextureForKey(set.sourceImage))
        {
            texture->setAliasTexParameters();
        }
    }
}

} // namespace

ViewBackgroundMapScroll* ViewBackgroundMapScroll::create(const std::vector<std::string>& fragments, const Rect& window)
{
    auto* view = new ViewBackgroundMapScroll();
    if (!view->initWithFragments(fragments, window))
    {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ViewBackgroundMapScroll::initWithFragments(const std::vector<std::string>& fragments, const Rect& window)
{
    if (!Node::init() || fragments.empty() || window.size.width <= 0.0f || window.size.height <= 0.0f)
    {
        return false;
    }
    m_window = window;

    std::vector<RefPtr<TMXTiledMap>> maps;
    float widest = 0.0f;
    for (const std::string& name : fragments)
    {
        TMXTiledMap* map = TMXTiledMap::create(name);
        if (!map || map->getContentSize().width <= 0.0f || map->getContentSize().height <= 0.0f)
        {
            return false;
        }
        useNearestTexels(*map);
        maps.emplace_back(map);
        widest = std::max(widest, map->getContentSize().width);
    }
    m_scale = window.size.width / widest;

    float maxHeight = 0.0f;
    float round = 0.0f;
    for (const auto& map : maps)
    {
        const float height = map->getContentSize().height * m_scale;
        if (height <= kOverlap)
        {
            return false;
        }
        maxHeight = std::max(maxHeight, height);
        round += height - kOverlap;
    }

    // One round of the stack must reach from below the window's bottom to above its top at every offset.
    const size_t rounds = static_cast<size_t>(std::ceil((window.size.height + maxHeight) / round));
    if (rounds * maps.size() > kMaxNodes)
    {
        return false;
    }
    for (size_t r = 0; r < rounds; ++r)
    {
        for (size_t k = 0; k < fragments.size(); ++k)
        {
            // The first round uses the loaded nodes; later rounds need nodes of their own.
            TMXTiledMap* map = r == 0 ? maps[k].get() : TMXTiledMap::create(fragments[k]);
            if (!map)
            {
                return false;
            }
            map->setAnchorPoint(Vec2(0.0f, 0.0f));
            map->setScale(m_scale);
            m_bases.push_back(m_loopHeight);
            m_loopHeight += map->getContentSize().height * m_scale - kOverlap;
            m_fragments.push_back(map);
            addChild(map);
        }
    }
    place();
    return true;
}

void ViewBackgroundMapScroll::scroll(float dt)
{
    if (!(dt > 0.0f))
    {
        return;
    }
    m_offset = std::fmod(m_offset + kSpeed * dt, m_loopHeight);
    place();
}

void ViewBackgroundMapScroll::place()
{
    for (size_t k = 0; k < m_fragments.size(); ++k)
    {
        TMXTiledMap* map = m_fragments[k];
        const float height = map->getContentSize().height * m_scale;
        float y = m_window.getMinY() + m_bases[k] - m_offset;
        if (y + height <= m_window.getMinY())
        {
            y += m_loopHeight; // passed below the window: back on top of the stack
        }
        map->setPosition(Vec2(m_window.getMinX(), y));
        map->setVisible(y < m_window.getMaxY() && y + height > m_window.getMinY());
    }
}

Rect ViewBackgroundMapScroll::getFragmentRect(size_t k) const
{
    if (k >= m_fragments.size())
    {
        return Rect::ZERO;
    }
    const TMXTiledMap* map = m_fragments[k];
    const Size size = map->getContentSize();
    return Rect(map->getPosition(), Size(size.width * m_scale, size.height * m_scale));
}
