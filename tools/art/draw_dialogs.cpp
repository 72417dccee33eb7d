// Panels and buttons of dialogs and notices.
#include "ArtKit.h"
#include "ArtWidgets.h"
#include "FrameRegistry.h"

#include <cstdlib>

namespace art
{
namespace
{

const Rgba kPanel = hex(0x2a1f4a);
const Rgba kPanelRim = hex(0x8f7ad6, 0.8);

Rgba colorParam(const Params& p, const char* key, const Rgba& fallback)
{
    std::string v = p.str(key);
    if (v.empty())
        return fallback;
    return hex(static_cast<uint32_t>(std::strtoul(v.c_str(), nullptr, 16)));
}

// The stretchable panel of popups: the corners hold the rounding, the middle is flat so that it stretches.
void drawPopupPanel(cairo_t* cr, const FrameContext& f)
{
    Rgba body = colorParam(f.params, "color", kPanel);
    panel(cr, 0, 0, f.width, f.height, f.params.num("radius", 22), body, kPanelRim);
}

// A strip under a panel that carries its buttons.
void drawPanelStrip(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    roundRect(cr, 2, 2, w - 4, h - 4, (h - 4) * 0.5);
    fillLit(cr, colorParam(f.params, "color", hex(0x4b3a80)), 2, h - 2, 3);
    roundRect(cr, 8, h * 0.3, w - 16, h * 0.18, h * 0.09);
    setColor(cr, withAlpha(ink::white, 0.25));
    cairo_fill(cr);
}

// A rounded button. Params: color, pressed, icon (check, play, ...; none when absent).
void drawPlainButton(cairo_t* cr, const FrameContext& f)
{
    double w = f.width, h = f.height;
    bool pressed = f.params.flag("pressed");
    Rgba color = colorParam(f.params, "color", ink::green);
    pillButton(cr, 0, 0, w, h, f.params.num("radius", h * 0.3), color, pressed);
    std::string icon = f.params.str("icon");
    if (icon.empty())
        return;
    double lift = pressed ? 0.0 : h * 0.035;
    double s = h * 0.55;
    cairo_new_path(cr);
    if (icon == "check")
        iconCheck(cr, w * 0.5, h * 0.5 - lift, s);
    else if (icon == "play")
        iconPlay(cr, w * 0.5, h * 0.5 - lift, s);
    else if (icon == "star")
        iconStar(cr, w * 0.5, h * 0.5 - lift, s);
    fillIcon(cr);
}

const bool registered = registerDrawings(
    {{"popup_panel", drawPopupPanel}, {"panel_strip", drawPanelStrip}, {"plain_button", drawPlainButton}});

} // namespace
} // namespace art
