/*
 * Lays out a title over a slider and carries values between the slider and a setting that
 * subclasses reach through getValue and setValue. The setting leads: refresh copies it to the
 * slider, and only events on an active row flow back.
 */
#include "SettingsItemSliderView.h"

#include "GameController.h"
#include "ViewKit.h"

using namespace engine;
using engine::ui::Slider;

bool SettingsItemSliderView::init()
{
    if (!SettingsItemView::init() || !addTitle(m_titleKey, 0.8f, 0.0f))
    {
        return false;
    }
    m_slider = Slider::create();
    if (!m_slider || !m_slider->loadBarTexture("gfx/menu/slider_track.png") ||
        !m_slider->loadSlidBallTextures("gfx/menu/slider_thumb.png", "gfx/menu/slider_thumb_hover.png", "") ||
        !m_slider->loadProgressBarTexture("gfx/menu/slider_progress.png"))
    {
        m_slider = nullptr;
        return false;
    }
    m_slider->setMaxPercent(100);
    m_slider->setPercent(50);
    const float lh = m_titleLabel->getContentSize().height;
    const float sh = m_slider->getContentSize().height;
    // The title's centre is at y 0 here, so the slider hangs below it by half of each height and a
    // gap of 10: heights 20 and 30 give -35.
    m_slider->setPosition(0.0f, -0.5f * lh - 0.5f * sh - 10.0f);
    m_slider->addEventListener([this](Ref* sender, Slider::EventType type) { onSlider(sender, type); });
    addChild(m_slider);

    const float height = lh + sh + 10.0f;
    const float up = 0.5f * (height - 0.5f * lh);
    m_titleLabel->setPositionY(m_titleLabel->getPositionY() + up);
    m_slider->setPositionY(m_slider->getPositionY() + up);
    setContentSize(Size(m_width, height));
    return true;
}

void SettingsItemSliderView::refresh()
{
    if (m_slider)
    {
        m_slider->setPercent(ViewKit::wholePercent(getValue()));
    }
}

void SettingsItemSliderView::onSlider(Ref* sender, Slider::EventType type)
{
    if (sender != m_slider)
    {
        return;
    }
    if (!isActive())
    {
        // A finger that reached the row under a dialog leaves the setting as it was.
        refresh();
        return;
    }
    if (type == Slider::EventType::ON_PERCENTAGE_CHANGED)
    {
        // The division is done in floats; 70 of 100 gives 0.7, where whole numbers would give 0.
        setValue(static_cast<float>(m_slider->getPercent()) / static_cast<float>(m_slider->getMaxPercent()));
    }
    else if (type == Slider::EventType::ON_SLIDEBALL_UP)
    {
        // Saving on release means one write per drag, not one per step.
        m_controller->saveConfig();
    }
}
