#include "ViewStatePrivacy.h"

#include "GameController.h"
#include "LanguageManager.h"
#include "LoaderGates.h"

#include "engine/ActionColor.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTransform.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace
{

constexpr const char* kMenuFont = "fonts/menu_font.ttf";
constexpr int kGatesZ = 10;

std::string textOf(GameController* controller, const char* key)
{
    LanguageManager* language = controller ? controller->getLanguageManager() : nullptr;
    return language ? language->getString(key) : std::string();
}

} // namespace

ViewStatePrivacy::ViewStatePrivacy() : ViewState(State::Privacy) {}

ViewStatePrivacy* ViewStatePrivacy::create()
{
    auto* view = new ViewStatePrivacy();
    if (!view->init())
    {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ViewStatePrivacy::init()
{
    if (!ViewState::init())
        return false;
    setName("StatePrivacy");
    setHoldsPredecessors(true);
    return true;
}

void ViewStatePrivacy::setup(GameController* controller)
{
    ViewState::setup(controller);
    controller->loadLanguageManager();
    initLogo();

    const Size visible = Director::getInstance()->getVisibleSize();
    if (LoaderGates::create(this, kGatesZ, m_gateLeft, m_gateRight))
    {
        // Just outside the screen, ready to close.
        m_gateLeft->setPosition(-0.5f * m_gateLeft->getBoundingBox().size.width, 0.5f * visible.height);
        m_gateRight->setPosition(visible.width + 0.5f * m_gateRight->getBoundingBox().size.width,
                                 0.5f * visible.height);
    }
}

void ViewStatePrivacy::initLogo()
{
    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 centre(0.5f * visible.width, 0.5f * visible.height);
    m_logoHRF = Sprite::create("gfx/privacy/logo_hrf.png");
    if (m_logoHRF)
    {
        m_logoHRF->setPosition(centre);
        addChild(m_logoHRF);
    }
    m_logoStudio = Sprite::create("gfx/privacy/logo_studio.png");
    if (m_logoStudio)
    {
        m_logoStudio->setPosition(centre);
        m_logoStudio->setOpacity(0);
        addChild(m_logoStudio);
    }
}

void ViewStatePrivacy::onInitAnimationIn()
{
    animateLogoIn();
}

void ViewStatePrivacy::animateLogoIn()
{
    if (!m_logoHRF)
    {
        callbackLogoHRF();
        return;
    }
    m_logoHRF->setOpacity(0);
    m_logoHRF->runAction(Sequence::create(FadeIn::create(0.5f), DelayTime::create(0.5f), FadeOut::create(0.5f),
                                          CallFunc::create([this] { callbackLogoHRF(); })));
}

void ViewStatePrivacy::callbackLogoHRF()
{
    if (!m_logoStudio)
    {
        callbackLogoStudio();
        return;
    }
    m_logoStudio->setOpacity(0);
    m_logoStudio->runAction(Sequence::create(FadeIn::create(0.5f), DelayTime::create(0.5f),
                                             CallFunc::create([this] { callbackLogoStudio(); })));
}

void ViewStatePrivacy::callbackLogoStudio()
{
    if (m_logoStudio)
        m_logoStudio->runAction(FadeOut::create(0.5f));
    if (getController()->isPrivacyActive())
    {
        initDialog();
        m_dialog->setOpacity(0);
        m_dialog->runAction(Sequence::create(DelayTime::create(0.5f), FadeIn::create(0.5f)));
    }
    else
    {
        getController()->doLoading();
    }
}

void ViewStatePrivacy::initDialog()
{
    const Size visible = Director::getInstance()->getVisibleSize();
    m_dialog = Node::create();
    m_dialog->setPosition(0.5f * visible.width, 0.55f * visible.height);
    m_dialog->setCascadeOpacityEnabled(true);
    addChild(m_dialog);

    m_popup = Scale9Sprite::create("gfx/dialogs/popup.9.png");
    if (!m_popup)
        m_popup = Scale9Sprite::create(); // no panel to show, but the layout below still has its anchor
    m_popup->setCascadeOpacityEnabled(true);
    m_dialog->addChild(m_popup);
    // The panel spans at least the strip that carries its buttons, so the two buttons never overlap.
    m_popupBottom = Sprite::create("gfx/privacy/popup_bottom.png");
    const float stripWidth = m_popupBottom ? m_popupBottom->getContentSize().width : 0.0f;
    if (m_popup->getContentSize().width < stripWidth)
        m_popup->setContentSize(Size(stripWidth, m_popup->getContentSize().height));

    Label* message = Label::createWithTTF(textOf(getController(), "IDS_PRIVACY_MSG"), kMenuFont, 15.0f,
                                          Size(0.8f * m_popup->getContentSize().width, 0.0f), TextHAlignment::CENTER,
                                          TextVAlignment::TOP);
    if (message)
    {
        message->setTextColor(Color4B(121, 248, 157, 255));
        m_popup->addChild(message);
        const float labelHeight = message->getContentSize().height;
        if (labelHeight > 0.0f)
            m_popup->setContentSize(Size(m_popup->getContentSize().width, 1.3f * labelHeight));
        message->setPosition(0.5f * m_popup->getContentSize().width, 0.49f * m_popup->getContentSize().height);
    }

    const Vec2 popupAt = m_popup->getPosition();
    const Size popupSize = m_popup->getContentSize();
    float buttonsY = popupAt.y - 0.5f * popupSize.height;
    if (m_popupBottom)
    {
        buttonsY -= 2.8f * m_popupBottom->getContentSize().height;
        m_popupBottom->setPosition(popupAt.x, buttonsY);
        m_dialog->addChild(m_popupBottom);
    }

    if (auto* accept = ui::Button::create("gfx/privacy/button_ok.png", "gfx/privacy/button_ok_hover.png"))
    {
        accept->setName(ACCEPT_BUTTON);
        accept->setPressedActionEnabled(false);
        accept->setPosition(popupAt.x + 0.25f * popupSize.width, buttonsY);
        accept->addClickEventListener([this](Ref*) { acceptCallback(); });
        m_dialog->addChild(accept, 0);
    }

    if (auto* policy = ui::Button::create("gfx/privacy/button_more.png", "gfx/privacy/button_more_hover.png"))
    {
        policy->setName(POLICY_BUTTON);
        policy->setPressedActionEnabled(false);
        policy->setCascadeOpacityEnabled(true);
        policy->setPosition(popupAt.x - 0.25f * popupSize.width, buttonsY);
        const Size buttonSize = policy->getContentSize();
        Label* title =
            Label::createWithTTF(textOf(getController(), "IDS_PRIVACY_BTN"), kMenuFont, 18.0f,
                                 Size(0.8f * buttonSize.width, 0.0f), TextHAlignment::CENTER, TextVAlignment::TOP);
        if (title)
        {
            title->setTextColor(Color4B(50, 50, 50, 255));
            title->setPosition(0.5f * buttonSize.width, 0.6f * buttonSize.height);
            policy->addChild(title);
        }
        policy->addClickEventListener([this](Ref*) { policyCallback(); });
        m_dialog->addChild(policy, 0);
    }
}

void ViewStatePrivacy::acceptCallback()
{
    // A second tap, or one that lands while the gates close, must not ask for a second loader; nor is a
    // notice accepted before the player can see it (it waits transparent before it fades in).
    if (m_accepted || !isFocused() || !isNoticeVisible())
        return;
    m_accepted = true;
    getController()->deactivatePrivacy();
    m_dialog->runAction(FadeOut::create(0.5f));
    getController()->doLoading();
}

bool ViewStatePrivacy::isNoticeVisible() const
{
    return m_dialog && m_dialog->getOpacity() > 0;
}

void ViewStatePrivacy::policyCallback()
{
    if (!isFocused() || !isNoticeVisible())
        return;
    getController()->openPrivacyURL();
}

void ViewStatePrivacy::onInitAnimationOut()
{
    if (m_gateLeft && m_gateRight)
    {
        addActionOut(TargetedAction::create(
            m_gateLeft, EaseSineIn::create(MoveTo::create(
                            0.6f, Vec2(LoaderGates::closedLeft(m_gateLeft).x, m_gateLeft->getPositionY())))));
        addActionOut(TargetedAction::create(
            m_gateRight, EaseSineIn::create(MoveTo::create(
                             0.6f, Vec2(LoaderGates::closedRight(m_gateRight).x, m_gateRight->getPositionY())))));
    }
    addActionOut(DelayTime::create(0.85f));
    setOutDuration(0.85f);
}
