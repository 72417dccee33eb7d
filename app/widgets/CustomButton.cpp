/*
 * Builds a touch widget around one icon and turns its press states into looks. The widget's press
 * callbacks go through setRenderState, which drops repeats and then calls one of the virtual look
 * methods; these swap the icon's program through BrightnessShader.
 */
#include "CustomButton.h"

#include "BrightnessShader.h"

using namespace engine;

CustomButton* CustomButton::create(const std::string& image, bool fromSheet)
{
    auto* button = new CustomButton();
    if (!button->init(image, fromSheet))
    {
        delete button;
        return nullptr;
    }
    button->autorelease();
    button->setTouchEnabled(true);
    return button;
}

bool CustomButton::init(const std::string& image, bool fromSheet)
{
    if (!Widget::init())
    {
        return false;
    }
    m_icon = fromSheet ? Sprite::createWithSpriteFrameName(image) : Sprite::create(image);
    if (!m_icon)
    {
        return false;
    }
    m_icon->setAnchorPoint(Vec2(0.0f, 0.0f));
    addChild(m_icon);
    setContentSize(m_icon->getContentSize());
    // Set last, so that press-state changes made during Widget::init leave m_renderState at None
    // and the first later change, even one to Normal, still runs its look.
    m_ready = true;
    return true;
}

void CustomButton::setIconAnchorPoint(const Vec2& anchor)
{
    if (m_icon)
    {
        m_icon->setAnchorPoint(anchor);
    }
}

void CustomButton::setRenderState(RenderState state)
{
    if (!m_ready || state == m_renderState)
    {
        return;
    }
    switch (state)
    {
    case RenderState::Pressed:
        onChangedToPressed();
        break;
    case RenderState::Disabled:
        onChangedToDisabled();
        break;
    case RenderState::Normal:
        onChangedToNormal();
        break;
    default:
        break;
    }
    // Stored after the look has run, so an overriding look method still reads the previous state
    // from getRenderState.
    m_renderState = state;
}

void CustomButton::onChangedToPressed()
{
    if (m_icon)
    {
        m_icon->setVisible(true);
        BrightnessShader::apply(m_icon, m_brightness);
    }
}

void CustomButton::onChangedToNormal()
{
    if (m_icon)
    {
        BrightnessShader::clear(m_icon);
    }
}

void CustomButton::onChangedToDisabled() {}
