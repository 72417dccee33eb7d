/*
 * Stateless helpers that turn text keys, numbers and sprite frame names into what the views
 * display, and that tell whether a node has the focus or is on show at a touched point. The
 * conversions from floating point limit the value before casting it. The focus and touch tests
 * both climb the parent chain from the given node.
 */
#include "ViewKit.h"

#include "GameController.h"
#include "LanguageManager.h"
#include "ViewState.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Node.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace ViewKit
{

std::string text(const GameController* controller, const std::string& key)
{
    const LanguageManager* language = controller ? controller->getLanguageManager() : nullptr;
    return language ? language->getString(key) : std::string();
}

std::string padded(int64_t number, int digits)
{
    std::string text = std::to_string(number);
    if (static_cast<int>(text.size()) < digits)
    {
        text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
    }
    return text;
}

int64_t wholeCapped(double amount, int64_t cap)
{
    // The negated comparison also catches NaN, for which every ordered comparison is false.
    if (!(amount > 0.0))
    {
        return 0;
    }
    // Tested before the cast, because converting a double that int64_t cannot hold is undefined.
    if (amount >= static_cast<double>(cap))
    {
        return cap;
    }
    return static_cast<int64_t>(amount);
}

int64_t whole(double amount)
{
    return wholeCapped(amount, 999999999999999);
}

int wholePercent(float fraction)
{
    // A thousandth of a percent absorbs the error of a fraction stored in single precision (0.7f is
    // 0.69999998...), without lifting any real value of the sliders' hundredths.
    const double percent = std::floor(static_cast<double>(fraction) * 100.0 + 1e-3);
    if (!(percent > 0.0))
    {
        return 0;
    }
    // The limit is applied to the double, so a huge fraction never reaches the cast to int.
    return percent >= 100.0 ? 100 : static_cast<int>(percent);
}

int wholePercent(int64_t part, int64_t whole, int ifEmpty)
{
    if (whole <= 0)
    {
        return ifEmpty;
    }
    // A negative part counts as 0, and the limit follows the division: 15 of 10 gives 150, then
    // 100.
    const int64_t percent = std::max<int64_t>(part, 0) * 100 / whole;
    return static_cast<int>(std::min<int64_t>(percent, 100));
}

engine::Animate* animateFrames(const char* pattern, int first, int last, float delay)
{
    std::vector<engine::SpriteFrame*> frames;
    for (int i = first; i <= last; ++i)
    {
        char name[160];
        // Both ends of the range are included; a name longer than 159 characters is cut to fit the
        // buffer.
        std::snprintf(name, sizeof name, pattern, i);
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
        {
            frames.push_back(frame);
        }
    }
    return engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, delay));
}

engine::Animate* animateFrames(std::initializer_list<const char*> names, float delay)
{
    std::vector<engine::SpriteFrame*> frames;
    for (const char* name : names)
    {
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
        {
            frames.push_back(frame);
        }
    }
    return engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, delay));
}

bool isMainMenuFocused(const engine::Node* node, const GameController* controller)
{
    // The walk starts at the node itself and the nearest ViewState decides alone, even when it is
    // not focused; the controller is asked only if the chain holds none.
    for (const engine::Node* n = node; n; n = n->getParent())
    {
        if (const auto* screen = dynamic_cast<const ViewState*>(n))
        {
            return screen->isFocused();
        }
    }
    return controller && controller->getCurrentState() == State::MainMenu;
}

bool isTouchOnShow(const engine::Node* node, const engine::Vec2& worldPoint)
{
    if (!node || !node->isVisible())
    {
        return false;
    }
    for (const engine::Node* n = node->getParent(); n; n = n->getParent())
    {
        if (!n->isVisible())
        {
            return false;
        }
        if (const auto* scroll = dynamic_cast<const engine::ui::ScrollView*>(n))
        {
            // The point is converted into each scroll view's own space, so nested lists each clip
            // it in turn. Points exactly on an edge count as inside.
            const engine::Vec2 local = scroll->convertToNodeSpace(worldPoint);
            const engine::Size size = scroll->getContentSize();
            if (local.x < 0.0f || local.y < 0.0f || local.x > size.width || local.y > size.height)
            {
                return false;
            }
        }
    }
    return true;
}

} // namespace ViewKit
