#include "ViewStateStory.h"

#include "GameController.h"
#include "LanguageManager.h"
#include "Misc.h"

#include "engine/ActionColor.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/FontAtlas.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "engine/Utf8.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace
{

constexpr const char* kCaptionFont = "fonts/caption_font.ttf";
constexpr float kCaptionFontSize = 44.0f;
constexpr int kLogoZ = 2;
constexpr uint8_t kGridOpacity = 128;
constexpr int kGridRows = 25;
constexpr int kGridColumns = 20;

/// A sprite of the image `path`, or an empty one, so that the layout always has a node to place.
Sprite* spriteOf(const std::string& path)
{
    if (Sprite* sprite = Sprite::create(path))
        return sprite;
    return Sprite::create();
}

float heightOf(const Node* node)
{
    return node ? node->getContentSize().height : 0.0f;
}

} // namespace

StoryClip StoryClip::run(int first, int last, float seconds, unsigned loops)
{
    StoryClip clip{{}, seconds, loops};
    for (int frame = first; frame <= last; ++frame)
        clip.frames.push_back(frame);
    return clip;
}

StoryClip StoryClip::wait(float seconds)
{
    return StoryClip{{}, seconds, 1};
}

float StoryClip::length() const
{
    if (frames.empty())
        return seconds;
    return static_cast<float>(frames.size()) * seconds * static_cast<float>(std::max(1u, loops));
}

float StoryStep::length() const
{
    float total = 0.0f;
    for (const StoryClip& clip : clips)
        total += clip.length();
    return total;
}

ViewStateStory::ViewStateStory(State state, StoryLook look) : ViewState(state), m_look(std::move(look)) {}

ViewStateStory::~ViewStateStory() = default;

bool ViewStateStory::init()
{
    if (!ViewState::init())
        return false;
    setName(m_state == State::Intro ? "ViewStateIntro" : "ViewStateOutro");
    setWaitsForSuccessor(true);
    return true;
}

std::string ViewStateStory::picture(const std::string& file) const
{
    return "gfx/" + m_look.name + "/" + m_look.name + "_" + file;
}

std::string ViewStateStory::framePath(const std::string& name, int step, int frame)
{
    char tail[32];
    std::snprintf(tail, sizeof tail, "/%02d/", step);
    char file[32];
    std::snprintf(file, sizeof file, "_%02d.png", frame);
    return "gfx/" + name + tail + name + file;
}

float ViewStateStory::stepDuration(const StoryLook& look, const StoryStep& step, const std::string& caption)
{
    // The caption's bytes, not its letters, set the time: an accented caption stays up a little longer.
    const float typed = 2.0f + kTypeInterval * static_cast<float>(caption.size());
    return look.stepCoversPanel ? std::max(typed, step.length()) : typed;
}

// ---------------------------------------------------------------------------------------------------------
// Layout

void ViewStateStory::setup(GameController* controller)
{
    ViewState::setup(controller);
    Director* director = Director::getInstance();
    const Size size = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();

    if (DrawNode* background = DrawNode::create())
    {
        background->drawSolidRect(origin, Vec2(origin.x + size.width, origin.y + size.height),
                                  Color4F(m_look.background));
        addChild(background);
    }

    initGrid();

    m_panel = spriteOf(framePath(m_look.name, 1, 1));
    m_panel->setPosition(origin.x + 0.5f * size.width, origin.y + 0.6f * size.height);
    addChild(m_panel);

    m_captionTop = spriteOf(picture("text_top.png"));
    m_captionTop->setPosition(origin.x + 0.5f * size.width,
                              m_panel->getPositionY() - 0.6f * heightOf(m_panel) - heightOf(m_captionTop));

    m_captionBackground = spriteOf(picture("text_bkg.png"));
    const float backgroundWidth = m_captionBackground->getContentSize().width;
    if (backgroundWidth > 0.0f)
        m_captionBackground->setScaleX(size.width / backgroundWidth);
    m_captionBackground->setPosition(origin.x + 0.5f * size.width, m_captionTop->getPositionY() -
                                                                       1.2f * heightOf(m_captionTop) -
                                                                       0.5f * heightOf(m_captionBackground));
    addChild(m_captionBackground);
    addChild(m_captionTop);

    m_captionBottom = spriteOf(picture("text_bottom.png"));
    m_captionBottom->setPosition(origin.x + 0.5f * size.width, m_captionBackground->getPositionY() -
                                                                   0.5f * heightOf(m_captionBackground) -
                                                                   1.1f * heightOf(m_captionBottom));
    addChild(m_captionBottom);

    initItems();
    initLogo(0.5f * size.width, 0.85f * size.height);
}

void ViewStateStory::initGrid()
{
    m_gridCellWidth = 80;
    m_gridCellHeight = 80;
    m_gridBounds = Rect(0.0f, 0.0f, kGridRangeX, kGridRangeY);
    m_gridSpeed = Vec2(0.4f, 0.4f);
    m_gridStart = Vec2(-0.5f * kGridColumns * m_gridCellWidth, -0.5f * kGridRows * m_gridCellHeight);
    const float r1 = Misc::getNextFloat();
    const float r2 = Misc::getNextFloat();
    m_gridPosition = Vec2(r1 * m_gridBounds.size.width * 0.5f, r2 * m_gridBounds.size.height * 0.5f);

    m_grid = Node::create();
    m_grid->setCascadeOpacityEnabled(true);
    m_grid->setOpacity(kGridOpacity);
    addChild(m_grid);

    const std::string tile = picture("bkg_part.png");
    const int x0 = static_cast<int>(m_gridPosition.x + m_gridStart.x);
    const int y0 = static_cast<int>(m_gridPosition.y + m_gridStart.y);
    for (int r = 0; r < kGridRows; ++r)
    {
        for (int c = 0; c < kGridColumns; ++c)
        {
            if ((r + c) % 2 == 0)
                continue;
            Sprite* sprite = Sprite::create(tile);
            if (!sprite)
                return; // no tile picture: the plain background stays
            sprite->setPosition(static_cast<float>(x0 + m_gridCellWidth * c + m_gridCellWidth / 2),
                                static_cast<float>(y0 + m_gridCellHeight * r + m_gridCellHeight));
            m_grid->addChild(sprite);
        }
    }
}

void ViewStateStory::initItems()
{
    const Size size = Director::getInstance()->getVisibleSize();
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    const float rowY = m_captionBottom->getPositionY() - 0.5f * heightOf(m_captionBottom);

    m_next = ui::Button::create("gfx/menu/button_next.png", "gfx/menu/button_next_hover.png", "",
                                ui::Widget::TextureResType::PLIST);
    if (m_next)
    {
        m_next->setName(NEXT_BUTTON);
        m_next->setPressedActionEnabled(false);
        // The outro centres it on the screen, the intro under the panel: the same place.
        m_next->setPosition(Vec2(m_state == State::Intro ? m_panel->getPositionX() : origin.x + 0.5f * size.width,
                                 rowY - heightOf(m_next)));
        m_next->addClickEventListener([this](Ref*) { menuNextCallback(); });
        addChild(m_next);
    }

    // A red button of its own with the skip mark: the play screens' red menu button carries the pause bars.
    m_skip = ui::Button::create("gfx/menu/button_skip.png", "gfx/menu/button_skip_hover.png", "",
                                ui::Widget::TextureResType::PLIST);
    if (m_skip)
    {
        m_skip->setName(SKIP_BUTTON);
        m_skip->setPressedActionEnabled(false);
        const float unscaledWidth = m_skip->getContentSize().width;
        m_skip->setScale(0.75f);
        m_skip->setPosition(
            Vec2(m_panel->getPositionX() + 0.5f * m_panel->getContentSize().width - 0.65f * unscaledWidth,
                 rowY - (m_next ? heightOf(m_next) : heightOf(m_skip))));
        m_skip->addClickEventListener([this](Ref*) { menuForwardCallback(); });
        addChild(m_skip);
    }
}

void ViewStateStory::initLogo(float x, float y)
{
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    const Vec2 at(origin.x + x, origin.y + y);
    if (m_look.greyedLogo)
    {
        m_logoGreyed = spriteOf(picture("logo_greyed.png"));
        m_logoGreyed->setPosition(at);
        addChild(m_logoGreyed, kLogoZ);
    }
    m_logo = spriteOf(picture("logo.png"));
    m_logo->setPosition(at);
    if (m_look.greyedLogo)
        m_logo->setOpacity(0);
    addChild(m_logo, kLogoZ);
}

// ---------------------------------------------------------------------------------------------------------
// The drifting grid

void ViewStateStory::refresh(float dt)
{
    updateGrid(dt);
}

void ViewStateStory::updateGrid(float)
{
    // A fixed step per frame, whatever the frame time: the drift is a slow ornament, not a clock.
    auto drift = [](float& position, float& speed, float range)
    {
        position += speed;
        if (position > range)
        {
            position = range;
            speed = -speed;
        }
        else if (position <= 0.0f)
        {
            position = 0.0f;
            speed = -speed;
        }
    };
    drift(m_gridPosition.x, m_gridSpeed.x, m_gridBounds.size.width);
    drift(m_gridPosition.y, m_gridSpeed.y, m_gridBounds.size.height);
    if (m_grid)
        m_grid->setPosition(m_gridPosition);
}

// ---------------------------------------------------------------------------------------------------------
// Animations

void ViewStateStory::onInitAnimationIn()
{
    addActionIn(DelayTime::create(0.4f));
    setInDuration(0.4f);
}

void ViewStateStory::onInitAnimationOut()
{
    // The screen is on its way out: no step may start under the closing gates.
    leave();
    addActionOut(DelayTime::create(0.3f));
    setOutDuration(0.03f);
}

void ViewStateStory::onAnimationInEnd()
{
    nextStepCallback();
}

void ViewStateStory::onAnimationOutEnd()
{
    // Only the step timer and the typing: the layer's own animations run on this node too.
    leave();
}

void ViewStateStory::onTerm()
{
    leave();
    for (int number = 1; number <= getStepCount(); ++number)
        releaseStepTextures(number);
    ViewState::onTerm();
}

// ---------------------------------------------------------------------------------------------------------
// Steps

void ViewStateStory::nextStepCallback()
{
    if (m_leaving)
        return;
    const int count = getStepCount();
    if (m_step > count)
    {
        if (m_look.leavesAfterLastStep)
            leaveToMainMenu();
        return;
    }
    const int k = m_step;
    m_step = k + 1;
    const float duration = k < count ? runStep(k + 1) : 0.0f;
    runNextCallback(duration);
}

void ViewStateStory::runNextCallback(float duration)
{
    stopAllActionsByTag(kTagStepTimer);
    auto* timer = Sequence::create(DelayTime::create(duration), CallFunc::create([this] { nextStepCallback(); }));
    timer->setTag(kTagStepTimer);
    runAction(timer);
}

float ViewStateStory::runStep(int number)
{
    const StoryStep& step = m_look.steps[static_cast<size_t>(number - 1)];
    m_panel->stopAllActions();
    if (number > 1)
        releaseStepTextures(number - 1);

    std::vector<FiniteTimeAction*> actions;
    TextureCache* textures = TextureCache::getInstance();
    for (const StoryClip& clip : step.clips)
    {
        std::vector<SpriteFrame*> frames;
        for (int frame : clip.frames)
        {
            Texture2D* texture = textures->addImage(framePath(m_look.name, number, frame));
            if (!texture)
                continue;
            const Size size = texture->getContentSize();
            if (SpriteFrame* spriteFrame =
                    SpriteFrame::createWithTexture(texture, Rect(0.0f, 0.0f, size.width, size.height)))
                frames.push_back(spriteFrame);
        }
        if (frames.empty())
        {
            // A wait, or a clip whose pictures are missing: the panel keeps its frame for as long.
            actions.push_back(DelayTime::create(clip.length()));
            continue;
        }
        Animation* animation = Animation::createWithSpriteFrames(frames, clip.seconds, std::max(1u, clip.loops));
        animation->setRestoreOriginalFrame(false);
        actions.push_back(Animate::create(animation));
    }
    if (!actions.empty())
        m_panel->runAction(Sequence::create(actions));

    if (number == 1)
    {
        createCaption();
        if (m_look.greyedLogo)
        {
            m_logo->runAction(Sequence::create(DelayTime::create(4.0f), FadeTo::create(1.5f, 255)));
            m_logoGreyed->runAction(Sequence::create(DelayTime::create(6.0f), FadeTo::create(1.0f, 0)));
        }
    }

    LanguageManager* language = m_controller ? m_controller->getLanguageManager() : nullptr;
    const std::string caption = language ? language->getString(step.captionKey) : std::string();
    typeText(caption);
    return stepDuration(m_look, step, caption);
}

void ViewStateStory::releaseStepTextures(int number)
{
    // Each step's frames are pictures of their own; the panel keeps the one it shows alive by itself.
    if (number < 1 || number > getStepCount())
        return;
    TextureCache* textures = TextureCache::getInstance();
    for (const StoryClip& clip : m_look.steps[static_cast<size_t>(number - 1)].clips)
        for (int frame : clip.frames)
            textures->removeTextureForKey(framePath(m_look.name, number, frame));
}

void ViewStateStory::createCaption()
{
    if (m_caption)
        return;
    const float width = Director::getInstance()->getVisibleSize().width;
    m_caption = Label::createWithTTF("Tmp", kCaptionFont, kCaptionFontSize, Size(1.8f * width, 0.0f),
                                     TextHAlignment::CENTER, TextVAlignment::TOP);
    if (!m_caption)
        return;
    if (FontAtlas* atlas = m_caption->getFontAtlas())
        atlas->setAliasTexParameters();
    m_caption->setScale(0.5f);
    addChild(m_caption);
}

// ---------------------------------------------------------------------------------------------------------
// Typing

void ViewStateStory::typeText(const std::string& text)
{
    unschedule(TYPE_WRITE_KEY);
    m_letterIndex = 0;
    if (!m_caption)
        return;
    m_caption->setString(text);
    m_caption->setPosition(m_captionBackground->getPosition());
    const int count = m_caption->getStringLength();
    for (int i = 0; i < count; ++i)
    {
        if (Sprite* letter = m_caption->getLetter(i))
        {
            letter->setColor(m_look.letterColor);
            letter->setOpacity(0);
        }
    }
    // Letters are counted by characters, as the label shows them, not by bytes.
    const std::u32string letters = text::decodeUtf8(text);
    const std::u32string name = text::decodeUtf8(SHORT_NAME);
    const size_t at = letters.find(name);
    if (at != std::u32string::npos)
    {
        for (size_t i = at; i < at + name.size(); ++i)
            if (Sprite* letter = m_caption->getLetter(static_cast<int>(i)))
                letter->setColor(kShortNameColor);
    }
    schedule([this](float dt) { typeWrite(dt); }, kTypeInterval, TYPE_WRITE_KEY);
}

void ViewStateStory::typeWrite(float)
{
    const int count = m_caption ? m_caption->getStringLength() : 0;
    if (m_letterIndex < count)
    {
        if (Sprite* letter = m_caption->getLetter(m_letterIndex))
        {
            letter->setOpacity(255);
            if (m_controller)
                m_controller->dispatchEvent(CustomEventType::LetterTyped, 0, 0.0f);
        }
        ++m_letterIndex;
    }
    if (m_letterIndex >= count)
    {
        m_letterIndex = 0;
        unschedule(TYPE_WRITE_KEY);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Buttons and keys

void ViewStateStory::leave()
{
    m_leaving = true;
    stopAllActionsByTag(kTagStepTimer);
    unschedule(TYPE_WRITE_KEY);
}

void ViewStateStory::leaveToMainMenu()
{
    if (m_leaving)
        return;
    leave();
    if (m_controller)
        m_controller->doLoadingMainMenu();
}

void ViewStateStory::menuNextCallback()
{
    if (!isFocused() || m_leaving || !m_controller)
        return;
    m_controller->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f);
    unschedule(TYPE_WRITE_KEY);
    nextStepCallback();
}

void ViewStateStory::menuForwardCallback()
{
    if (!isFocused() || m_leaving || !m_controller)
        return;
    m_controller->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f);
    unschedule(TYPE_WRITE_KEY);
    if (m_look.skipTurnsIntroOff)
    {
        m_controller->setIntroOnLaunch(false);
        m_controller->saveConfig();
    }
    leaveToMainMenu();
}

bool ViewStateStory::handleBackButton()
{
    if (!isFocused() || m_leaving || !m_controller)
        return true;
    m_controller->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f);
    unschedule(TYPE_WRITE_KEY);
    leaveToMainMenu();
    return true;
}
