/*
 * Shows one of three pictures for the normal, pressed and disabled states, with an optional title
 * above them. Loading a picture or resizing leads to layoutPictures, which centres the parts and
 * then calls showState; the press hooks call showState directly. showState picks the picture from
 * _bright and _brightStyle, and showOnly applies the choice. The title label is created late, once
 * both a font and a text are known, so the title setters may be called in any order.
 */
#include "engine/ui/Button.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include "ui/WidgetSprite.h"

namespace engine::ui
{

Button::Button() = default;

Button* Button::create()
{
    return createAutoreleased<Button>();
}

Button* Button::create(const std::string& normalImage, const std::string& selectedImage,
                       const std::string& disableImage, TextureResType texType)
{
    auto* b = new Button();
    if (!b->init(normalImage, selectedImage, disableImage, texType))
    {
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

bool Button::init()
{
    if (!Widget::init())
        return false;
    setTouchEnabled(true);
    return true;
}

bool Button::init(const std::string& normalImage, const std::string& selectedImage, const std::string& disableImage,
                  TextureResType texType)
{
    return init() && loadTextures(normalImage, selectedImage, disableImage, texType);
}

bool Button::loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled,
                          TextureResType texType)
{
    bool ok = loadTextureNormal(normal, texType);
    // The load stands before "&& ok" so that it runs even after an earlier failure: if the normal
    // picture fails, the other two are still loaded and the result is still false.
    ok = loadTexturePressed(selected, texType) && ok;
    ok = loadTextureDisabled(disabled, texType) && ok;
    return ok;
}

bool Button::loadTextureNormal(const std::string& normal, TextureResType texType)
{
    if (!replaceWidgetSprite(this, _normal, normal, texType, -1))
        return false;
    // The normal picture sets the size of the button, and setContentSize lays the parts out on the
    // way. Without one the size stays as it was and only the layout is redone.
    if (_normal)
        setContentSize(_normal->getContentSize());
    else
        layoutPictures();
    return true;
}

bool Button::loadTexturePressed(const std::string& selected, TextureResType texType)
{
    if (!replaceWidgetSprite(this, _pressed, selected, texType, -1))
        return false;
    layoutPictures();
    return true;
}

bool Button::loadTextureDisabled(const std::string& disabled, TextureResType texType)
{
    if (!replaceWidgetSprite(this, _disabled, disabled, texType, -1))
        return false;
    layoutPictures();
    return true;
}

void Button::setContentSize(const Size& size)
{
    Widget::setContentSize(size);
    layoutPictures();
}

void Button::layoutPictures()
{
    const Vec2 centre(_contentSize.width * 0.5f, _contentSize.height * 0.5f);
    for (Sprite* s : {_normal, _pressed, _disabled})
        if (s)
            s->setPosition(centre);
    if (_title)
        _title->setPosition(centre);
    showState();
}

// Not the virtual hooks: a subclass that replaces them must not be called back for a mere resize.
void Button::showState()
{
    // A missing pressed or disabled picture falls back to the normal one. The zoom applies only to
    // the highlighted state: with _zoomScale 0.1 the picture is drawn at 1.1, and the next
    // showState in another state puts it back to 1.
    if (!_bright)
        showOnly(_disabled ? _disabled : _normal, 1.0f);
    else if (_brightStyle == BrightStyle::HIGHLIGHT)
        showOnly(_pressed ? _pressed : _normal, _pressedActionEnabled ? 1.0f + _zoomScale : 1.0f);
    else
        showOnly(_normal, 1.0f);
}

void Button::showOnly(Sprite* shown, float scale)
{
    // The scale goes to the hidden pictures too, so none of them comes back later with an old
    // zoom. If shown is null, they are all hidden.
    for (Sprite* s : {_normal, _pressed, _disabled})
        if (s)
        {
            s->setVisible(s == shown);
            s->setScale(scale);
        }
}

void Button::onPressStateChangedToNormal()
{
    showState();
}
void Button::onPressStateChangedToPressed()
{
    showState();
}
void Button::onPressStateChangedToDisabled()
{
    showState();
}

void Button::setPressedActionEnabled(bool enabled)
{
    _pressedActionEnabled = enabled;
    showState();
}

void Button::setTitleText(const std::string& text)
{
    _titleText = text;
    updateTitle();
}

void Button::setTitleFontName(const std::string& fontFile)
{
    _titleFont = fontFile;
    // The label is thrown away and updateTitle builds a new one with the new font. It has to leave
    // the child list before the pointer is cleared, or it would stay on the button with nothing
    // referring to it.
    if (_title)
    {
        removeChild(_title, true);
        _title = nullptr;
    }
    updateTitle();
}

void Button::setTitleFontSize(float size)
{
    _titleSize = size;
    // With no label yet, the size is just stored and createWithTTF uses it later.
    if (_title)
        _title->setTTFConfig(TTFConfig(_titleFont, _titleSize));
}

void Button::setTitleColor(const Color3B& color)
{
    _titleColor = color;
    if (_title)
        _title->setTextColor(Color4B(color, 255));
}

void Button::updateTitle()
{
    if (!_title)
    {
        // Not an error: the label waits until both values are there. Once it exists, an empty text
        // goes to setString and the label stays.
        if (_titleFont.empty() || _titleText.empty())
            return;
        _title = Label::createWithTTF(_titleText, _titleFont, _titleSize);
        if (!_title)
            return;
        _title->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
        _title->setTextColor(Color4B(_titleColor, 255));
        _title->setPosition(Vec2(_contentSize.width * 0.5f, _contentSize.height * 0.5f));
        // Above the pictures, which are added at -1.
        addChild(_title, 1);
        return;
    }
    _title->setString(_titleText);
}

} // namespace engine::ui
