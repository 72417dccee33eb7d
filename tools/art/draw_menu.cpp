// Round menu buttons with white icons (the main menu's skins).
#include "ArtKit.h"
#include "ArtWidgets.h"
#include "FrameRegistry.h"

#include <cstdlib>

namespace art
{
namespace
{

// Draws a round button from text parameters: a coloured body, then a white icon chosen by name,
// raised a little unless the button is pressed. The colour is settled first, since an icon name
// ending in "_off" greys it before the body is painted. The icon is then gathered as a path and
// filled, and an "_off" icon gets a slash on top.
Rgba colorParam(const Params& p, const char* key, const Rgba& fallback)
{
    std::string v = p.str(key);
    if (v.empty())
        return fallback;
    // The text is read as base 16, so "ff8800" becomes 0xff8800; text that starts with no hex
    // digit gives 0.
    return hex(static_cast<uint32_t>(std::strtoul(v.c_str(), nullptr, 16)));
}

// Adds the icon of a name to the path (and paints the parts that are strokes).
void iconByName(cairo_t* cr, const std::string& icon, double cx, double cy, double s)
{
    // A name that matches nothing adds nothing, which leaves a plain button.
    if (icon == "play")
        iconPlay(cr, cx + s * 0.06, cy, s);
    else if (icon == "settings")
        iconGear(cr, cx, cy, s);
    else if (icon == "homepage")
        iconHouse(cr, cx, cy, s);
    else if (icon == "help")
        iconQuestion(cr, cx, cy, s);
    else if (icon == "like")
        iconThumb(cr, cx, cy, s);
    else if (icon == "rate")
        iconStar(cr, cx, cy, s);
    else if (icon == "share")
        iconShare(cr, cx, cy, s);
    else if (icon == "sound")
        iconSpeaker(cr, cx, cy, s, true);
    else if (icon == "sound_off")
        iconSpeaker(cr, cx, cy, s, false);
    else if (icon == "music" || icon == "music_off")
        iconNote(cr, cx, cy, s);
    else if (icon == "check")
        iconCheck(cr, cx, cy, s);
}

// Params: icon, color (hex), pressed.
void drawRoundIconButton(cairo_t* cr, const FrameContext& f)
{
    double r = std::min(f.width, f.height) * 0.5;
    double cx = f.width * 0.5, cy = f.height * 0.5;
    bool pressed = f.params.flag("pressed");
    Rgba color = colorParam(f.params, "color", ink::blue);
    std::string icon = f.params.str("icon");
    // The size test keeps the subtraction from wrapping on short names.
    bool off = icon.size() > 4 && icon.compare(icon.size() - 4, 4, "_off") == 0;
    if (off)
        color = mix(color, ink::grey, 0.65);
    roundButton(cr, cx, cy, r, color, pressed);
    // With r = 50 the icon sits 2 units above the centre.
    double lift = pressed ? 0.0 : r * 0.04;
    cairo_new_path(cr);
    iconByName(cr, icon, cx, cy - lift, r * 0.95);
    fillIcon(cr);
    if (off)
        offSlash(cr, cx, cy - lift, r * 0.9);
}

const bool registered = registerDrawings({{"round_icon_button", drawRoundIconButton}});

} // namespace
} // namespace art
