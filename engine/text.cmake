# Text (TrueType labels and glyph atlases), tile maps (TMX) and widgets (menus, buttons, sliders, scroll views).
list(APPEND ENGINE_SOURCES
    src/text/Utf8.cpp
    src/text/FontFace.cpp
    src/text/GlyphPage.cpp
    src/text/AtlasTexture.cpp
    src/text/FontAtlas.cpp
    src/text/FontAtlasCache.cpp
    src/text/TextLayout.cpp
    src/text/Label.cpp
    src/tmx/TileData.cpp
    src/tmx/TMXObjectGroup.cpp
    src/tmx/TMXParser.cpp
    src/tmx/TilesetTexture.cpp
    src/tmx/TMXLayer.cpp
    src/tmx/TMXTiledMap.cpp
    src/ui/TouchReach.cpp
    src/ui/WidgetSprite.cpp
    src/ui/Widget.cpp
    src/ui/Button.cpp
    src/ui/CheckBox.cpp
    src/ui/Slider.cpp
    src/ui/ScrollView.cpp
    src/ui/MenuItem.cpp
    src/ui/Menu.cpp
)
list(APPEND ENGINE_LIBS Freetype::Freetype ZLIB::ZLIB pugixml::pugixml)
