// What the desktop shows in place of an ad on screen.
#pragma once

#include "platform/DesktopActivity.h"

#include "engine/Node.h"

#include <functional>
#include <string>

namespace engine
{
class Label;
class LayerColor;
} // namespace engine

/// Draws the desktop activity's fake ads over everything in the main scene: while an interstitial or a
/// rewarded video is up, a full-window card (a dim layer and a panel naming the ad) that takes every touch,
/// so nothing under the ad reacts; while only a banner is up, a strip along the bottom of the window; hidden
/// otherwise.
///
/// It polls its source in its own per-frame update, which runs from the moment it is in the running scene
/// (before the game's frame loop starts, too). The launch adds one at kZOrder under kName; whoever owns the
/// activity links it with setActivity.
class AdCardView : public engine::Node
{
public:
    /// The ads on show at one moment.
    struct Showing
    {
        platform::DesktopActivity::AdCard card = platform::DesktopActivity::AdCard::None;
        bool banner = false;
    };
    /// Asked once per frame; an empty source shows nothing.
    using Source = std::function<Showing()>;

    /// What the view shows.
    enum class Look
    {
        Hidden,
        Banner,
        Card,
    };

    /// Above every screen and dialog of the main scene.
    static constexpr int kZOrder = 10000;
    /// The node's name in the main scene.
    static constexpr const char* kName = "AdCardView";
    /// The banner strip's height in points.
    static constexpr float kBannerHeight = 50.0f;
    /// The font of the card's texts.
    static constexpr const char* kFont = "fonts/menu_font.ttf";

    /// Two-phase creation, laid out over the director's visible area; autoreleased; null when init fails.
    /// Without a source it stays hidden.
    static AdCardView* create();
    bool init() override;

    /// Replaces the source; the next update shows what it reports.
    void setSource(Source source) { m_source = std::move(source); }
    /// Follows the card and the banner of `activity` (not owned; null unlinks). The activity must stay until it
    /// is unlinked.
    void setActivity(const platform::DesktopActivity* activity);
    /// The view of that name among the children of `scene`, or null.
    static AdCardView* getFrom(const engine::Node* scene);

    /// Polls the source and shows what it reports.
    void update(float dt) override;

    Look getLook() const { return m_look; }
    /// The full-window ad on show (None unless the look is Card).
    platform::DesktopActivity::AdCard getCard() const { return m_card; }
    /// The card's headline and the line naming the kind of ad; null when the font could not be loaded.
    engine::Label* getTitleLabel() const { return m_title; }
    engine::Label* getKindLabel() const { return m_kind; }

    /// The line naming an ad kind on the card ("Interstitial", "In-play interstitial", "Rewarded video").
    static std::string kindText(platform::DesktopActivity::AdCard card);

private:
    AdCardView() = default;
    void show(const Showing& showing);

    Source m_source;
    Look m_look = Look::Hidden;
    platform::DesktopActivity::AdCard m_card = platform::DesktopActivity::AdCard::None;
    engine::Node* m_cardNode = nullptr; // children, owned by the node tree
    engine::Node* m_bannerNode = nullptr;
    engine::Label* m_title = nullptr;
    engine::Label* m_kind = nullptr;
};
