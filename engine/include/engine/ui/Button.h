// A push button: normal, pressed and disabled pictures and an optional title.
#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine
{
class Label;
class Sprite;
} // namespace engine

namespace engine::ui
{

/// A button widget, touch enabled from creation. Its content size is that of the normal picture (unchanged
/// when it has none, so subclasses can size it themselves). While pressed it shows the pressed picture (the
/// normal one when it has none), while disabled the disabled picture (or the normal one). With the pressed
/// action enabled the pictures grow by the zoom scale while pressed; it is off unless switched on.
class Button : public Widget
{
public:
    /// A button without pictures; autoreleased.
    static Button* create();
    /// A button with its pictures (empty names: none); null when the normal picture cannot be loaded.
    static Button* create(const std::string& normalImage, const std::string& selectedImage = "",
                          const std::string& disableImage = "", TextureResType texType = TextureResType::LOCAL);
    bool init() override;
    /// Initialises with pictures; false when a non-empty normal picture cannot be loaded.
    virtual bool init(const std::string& normalImage, const std::string& selectedImage, const std::string& disableImage,
                      TextureResType texType = TextureResType::LOCAL);

    /// Loads all three pictures (empty names: none); false when a named picture cannot be loaded.
    bool loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled = "",
                      TextureResType texType = TextureResType::LOCAL);
    bool loadTextureNormal(const std::string& normal, TextureResType texType = TextureResType::LOCAL);
    bool loadTexturePressed(const std::string& selected, TextureResType texType = TextureResType::LOCAL);
    bool loadTextureDisabled(const std::string& disabled, TextureResType texType = TextureResType::LOCAL);
    /// The picture sprites (null when not loaded).
    Sprite* getRendererNormal() const { return _normal; }
    Sprite* getRendererClicked() const { return _pressed; }
    Sprite* getRendererDisabled() const { return _disabled; }

    /// Zoom on press.
    void setPressedActionEnabled(bool enabled);
    bool isPressedActionEnabled() const { return _pressedActionEnabled; }
    /// How much the pictures grow while pressed (0.1 = 10 %).
    void setZoomScale(float scale) { _zoomScale = scale; }
    float getZoomScale() const { return _zoomScale; }

    /// The title: a label centred on the button, made once a font file is set.
    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return _titleText; }
    void setTitleFontName(const std::string& fontFile);
    const std::string& getTitleFontName() const { return _titleFont; }
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return _titleSize; }
    void setTitleColor(const Color3B& color);
    const Color3B& getTitleColor() const { return _titleColor; }
    /// The title label, or null while there is none.
    Label* getTitleRenderer() const { return _title; }

    /// Resizing re-centres the pictures and the title.
    void setContentSize(const Size& size) override;

    Button();

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    void layoutPictures();
    void showOnly(Sprite* shown, float scale);
    void showState();
    void updateTitle();

    Sprite* _normal = nullptr; // children
    Sprite* _pressed = nullptr;
    Sprite* _disabled = nullptr;
    Label* _title = nullptr;
    bool _pressedActionEnabled = false;
    float _zoomScale = 0.1f;
    std::string _titleText;
    std::string _titleFont;
    float _titleSize = 14.0f;
    Color3B _titleColor = Color3B::WHITE;
};

} // namespace engine::ui
