// The first screen of every launch: two logos, the privacy notice until it was accepted, then the gates close.
#pragma once

#include "ViewState.h"

namespace engine
{
class Node;
class Scale9Sprite;
class Sprite;
} // namespace engine

/// State 1. Shows the first and the second logo one after the other and, while the settings say the notice
/// has not been accepted yet, the notice with a button that opens the privacy-policy page and a button that
/// accepts. Then it asks the controller for the loader and closes the two gates over itself; they end where
/// the loader's closed gates begin.
///
/// Everything it draws is a standalone image: it runs before the sprite sheet is loaded.
class ViewStatePrivacy : public ViewState
{
public:
    /// A new screen, initialised and autoreleased; null when the initialisation fails.
    static ViewStatePrivacy* create();

    /// The layer's initialisation, node name "StatePrivacy", holds the screens it replaces.
    bool init() override;
    /// Lays out the logos and the open gates; loads the language first so the notice has its texts.
    void setup(GameController* controller) override;
    /// The logo sequence starts.
    void onInitAnimationIn() override;
    /// The gates close over the screen in 0.6 s; the out-animation lasts 0.85 s.
    void onInitAnimationOut() override;
    void onAnimationInEnd() override {}
    void onAnimationOutEnd() override {}
    /// The back key does nothing here; it is consumed.
    bool handleBackButton() override { return true; }

    /// Node names of the notice's two buttons (children of the notice's container).
    static constexpr const char* ACCEPT_BUTTON = "accept";
    static constexpr const char* POLICY_BUTTON = "policy";

    /// The notice's container; null until the notice is built.
    engine::Node* getDialog() const { return m_dialog; }
    /// True once the accept button acted (it acts once).
    bool isAccepted() const { return m_accepted; }

protected:
    ViewStatePrivacy();

    void initLogo();
    void initDialog();
    void animateLogoIn();
    /// The first logo has faded out: the second one fades in.
    void callbackLogoHRF();
    /// The second logo has been shown: the notice comes in, or the loader is asked for at once.
    void callbackLogoStudio();
    /// The accept button: store the acceptance, fade the notice out, ask for the loader. Acts once.
    void acceptCallback();
    /// True once the notice has begun to fade in; its buttons do nothing before that.
    bool isNoticeVisible() const;
    /// The policy button: open the privacy-policy page; the notice stays.
    void policyCallback();

private:
    engine::Sprite* m_gateLeft = nullptr;
    engine::Sprite* m_gateRight = nullptr;
    engine::Scale9Sprite* m_popup = nullptr;
    engine::Sprite* m_popupBottom = nullptr;
    engine::Node* m_dialog = nullptr;
    engine::Sprite* m_logoStudio = nullptr;
    engine::Sprite* m_logoHRF = nullptr;
    bool m_accepted = false;
};
