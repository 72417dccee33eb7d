/*
 * Draws buttons, panels and icons on a cairo context from the shapes, colours and fills of ArtKit.
 * The buttons, the panel and the slash paint at once, while the icon functions leave their shape
 * as the current path for the caller to paint, for instance with fillIcon. iconShare and the
 * speaker that is on also paint their lines before they leave that path. Strokes and fills take in
 * the whole current path, so it should be empty before one of these widgets or icons begins.
 * Colour, line width and font may stay changed on the context afterwards.
 */
#include "ArtWidgets.h"

#include <cmath>

namespace art
{

void roundButton(cairo_t* cr, double cx, double cy, double r, const Rgba& color, bool pressed)
{
    // For r = 50 the lift is 4 and the body 47: the base sits 2 below the centre, the face 2 above
    // it with a radius of 45.8. When pressed, both share one centre and radius, so the face covers
    // the base.
    double lift = pressed ? 0.0 : r * 0.08;
    double body = r - kOutline;
    // The dark base under the button gives it thickness; a pressed button sits down on it.
    circle(cr, cx, cy + lift * 0.5, body);
    fillFlat(cr, darker(color, 0.45), kOutline + 1);
    Rgba c = pressed ? darker(color, 0.2) : color;
    circle(cr, cx, cy - lift * 0.5, body - lift * 0.3);
    fillLit(cr, c, cy - body, cy + body, kOutline);
    // A thin lighter ring at 78 percent of the body radius marks the rim of the face.
    circle(cr, cx, cy - lift * 0.5, body * 0.78);
    setColor(cr, withAlpha(lighter(c, 0.35), 0.5));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    if (!pressed)
        gloss(cr, cx, cy - body * 0.45, body * 0.62, body * 0.32, 0.45);
}

void pillButton(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgba& color,
                bool pressed)
{
    // Half the outline plus half a point, 2 in all, keeps the stroke inside the given rectangle.
    double inset = kOutline * 0.5 + 0.5;
    // For h = 60 the lift is 4.2: the base ends at y + 58 and the face at y + 53.8, which leaves
    // 4.2 of the base in view below. Low buttons get a lift of at least 2.
    double lift = pressed ? 0.0 : std::max(2.0, h * 0.07);
    roundRect(cr, x + inset, y + inset + lift, w - 2 * inset, h - 2 * inset - lift, radius);
    fillFlat(cr, darker(color, 0.45), kOutline);
    Rgba c = pressed ? darker(color, 0.2) : color;
    // A pressed face starts 2 lower and is 2 shorter, so its bottom edge still meets that of the
    // base.
    double top = y + inset + (pressed ? lift + 2 : 0);
    double bodyH = h - 2 * inset - lift - (pressed ? 2 : 0) - (pressed ? 0 : 0);
    roundRect(cr, x + inset, top, w - 2 * inset, bodyH, radius);
    fillLit(cr, c, top, top + bodyH, kOutline);
    roundRect(cr, x + inset + 4, top + 4, w - 2 * inset - 8, bodyH - 8, std::max(0.0, radius - 4));
    setColor(cr, withAlpha(lighter(c, 0.4), 0.45));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    if (!pressed)
        gloss(cr, x + w * 0.5, top + bodyH * 0.28, w * 0.42, bodyH * 0.22, 0.4);
}

void panel(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgba& body, const Rgba& rim)
{
    double inset = kOutline * 0.5 + 0.5;
    roundRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, radius);
    fillFlat(cr, body, kOutline + 1);
    // The rim line runs 5 inside the outline, and its radius shrinks by the same 5 so that the
    // corners stay parallel.
    roundRect(cr, x + inset + 5, y + inset + 5, w - 2 * inset - 10, h - 2 * inset - 10, std::max(0.0, radius - 5));
    setColor(cr, rim);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

void fillIcon(cairo_t* cr, const Rgba& fill, double outline)
{
    cairo_path_t* path = cairo_copy_path(cr);
    setColor(cr, ink::outline);
    // The stroke is twice as wide because the fill, painted after it, covers its inner half. An
    // outline of 3 is stroked at 6 and shows 3 outside the shape; lines where parts of the shape
    // overlap vanish under the fill.
    cairo_set_line_width(cr, outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    setColor(cr, fill);
    cairo_fill(cr);
    cairo_path_destroy(path);
}

void iconPlay(cairo_t* cr, double cx, double cy, double s)
{
    double h = s * 0.5;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - h * 0.7, cy - h);
    cairo_line_to(cr, cx + h * 0.95, cy);
    cairo_line_to(cr, cx - h * 0.7, cy + h);
    cairo_close_path(cr);
}

void iconGear(cairo_t* cr, double cx, double cy, double s)
{
    double ro = s * 0.5, ri = s * 0.38;
    int teeth = 8;
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth * 4; ++i)
    {
        double a = i * 2 * M_PI / (teeth * 4);
        // Each tooth takes four of the 32 corners, two on the outer radius and two on the inner,
        // so tips and gaps span 11.25 degrees each.
        double r = (i % 4 == 0 || i % 4 == 1) ? ro : ri;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    // The hole, drawn the other way round so that the fill leaves it open.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, s * 0.16, 0, -2 * M_PI);
    cairo_close_path(cr);
}

void iconHouse(cairo_t* cr, double cx, double cy, double s)
{
    double h = s * 0.5;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - h);
    cairo_line_to(cr, cx + h, cy - h * 0.05);
    cairo_line_to(cr, cx + h * 0.7, cy - h * 0.05);
    cairo_line_to(cr, cx + h * 0.7, cy + h);
    cairo_line_to(cr, cx + h * 0.2, cy + h);
    cairo_line_to(cr, cx + h * 0.2, cy + h * 0.4);
    cairo_line_to(cr, cx - h * 0.2, cy + h * 0.4);
    cairo_line_to(cr, cx - h * 0.2, cy + h);
    cairo_line_to(cr, cx - h * 0.7, cy + h);
    cairo_line_to(cr, cx - h * 0.7, cy - h * 0.05);
    cairo_line_to(cr, cx - h, cy - h * 0.05);
    cairo_close_path(cr);
}

void iconQuestion(cairo_t* cr, double cx, double cy, double s)
{
    // The font stays selected on the context, so later text needs its own useFont call.
    useFont(cr, Font::Bold, s * 1.05);
    textPath(cr, "?", cx, cy);
}

void iconThumb(cairo_t* cr, double cx, double cy, double s)
{
    double h = s * 0.5;
    // The hand.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - h * 0.35, cy - h * 0.05);
    cairo_line_to(cr, cx - h * 0.05, cy - h * 0.55);
    cairo_curve_to(cr, cx + h * 0.05, cy - h * 0.95, cx + h * 0.4, cy - h * 0.9, cx + h * 0.3, cy - h * 0.45);
    cairo_line_to(cr, cx + h * 0.2, cy - h * 0.15);
    cairo_line_to(cr, cx + h * 0.75, cy - h * 0.15);
    cairo_curve_to(cr, cx + h * 1.0, cy - h * 0.15, cx + h * 1.0, cy + h * 0.1, cx + h * 0.8, cy + h * 0.15);
    cairo_curve_to(cr, cx + h * 0.95, cy + h * 0.3, cx + h * 0.9, cy + h * 0.5, cx + h * 0.7, cy + h * 0.5);
    cairo_curve_to(cr, cx + h * 0.8, cy + h * 0.7, cx + h * 0.7, cy + h * 0.85, cx + h * 0.5, cy + h * 0.85);
    cairo_line_to(cr, cx - h * 0.35, cy + h * 0.85);
    cairo_close_path(cr);
    // The cuff.
    roundRect(cr, cx - h * 0.9, cy - h * 0.1, h * 0.42, h * 1.0, h * 0.08);
}

void iconStar(cairo_t* cr, double cx, double cy, double s)
{
    // A five-pointed star reaches 0.55 s above its centre but only about 0.44 s below it; moving
    // it down by 0.04 s nearly evens this out.
    star(cr, cx, cy + s * 0.04, s * 0.55, s * 0.24, 5);
}

void iconShare(cairo_t* cr, double cx, double cy, double s)
{
    double h = s * 0.5;
    double ax = cx + h * 0.55, ay = cy - h * 0.6;
    double bx = cx - h * 0.6, by = cy;
    double dx = cx + h * 0.55, dy = cy + h * 0.6;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, bx, by);
    cairo_line_to(cr, dx, dy);
    setColor(cr, ink::outline);
    // The dark line is wider by one outline on either side, and the white one over it leaves those
    // edges showing. The path is preserved in between so that both follow the same route.
    cairo_set_line_width(cr, s * 0.12 + kOutline * 2);
    cairo_stroke_preserve(cr);
    setColor(cr, ink::white);
    cairo_set_line_width(cr, s * 0.12);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The three dots are left for the caller, whose fill then covers the ends and the bend of the
    // lines.
    circle(cr, ax, ay, s * 0.17);
    circle(cr, bx, by, s * 0.17);
    circle(cr, dx, dy, s * 0.17);
}

void iconSpeaker(cairo_t* cr, double cx, double cy, double s, bool on)
{
    double h = s * 0.5;
    // With waves the body moves left to make room: the outer wave reaches x0 + 1.85 h, which is cx
    // + h.
    double x0 = cx - h * (on ? 0.85 : 0.5);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0, cy - h * 0.3);
    cairo_line_to(cr, x0 + h * 0.4, cy - h * 0.3);
    cairo_line_to(cr, x0 + h * 0.95, cy - h * 0.8);
    cairo_line_to(cr, x0 + h * 0.95, cy + h * 0.8);
    cairo_line_to(cr, x0 + h * 0.4, cy + h * 0.3);
    cairo_line_to(cr, x0, cy + h * 0.3);
    cairo_close_path(cr);
    if (!on)
        return;
    // The body is set aside while the waves are drawn, since their strokes would otherwise outline
    // it and clear it. It is put back at the end as the path to return.
    cairo_path_t* body = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 2; ++i)
    {
        // The two waves have radii of 0.45 h and 0.85 h and open about 52 degrees to either side
        // of the horizontal.
        double r = h * (0.45 + 0.4 * i);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x0 + h * 1.0, cy, r, -0.9, 0.9);
        setColor(cr, ink::outline);
        cairo_set_line_width(cr, s * 0.1 + kOutline * 2);
        cairo_stroke_preserve(cr);
        setColor(cr, ink::white);
        cairo_set_line_width(cr, s * 0.1);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_append_path(cr, body);
    cairo_path_destroy(body);
}

void iconNote(cairo_t* cr, double cx, double cy, double s)
{
    double h = s * 0.5;
    // Two heads joined by a beam.
    cairo_save(cr);
    cairo_translate(cr, cx - h * 0.5, cy + h * 0.6);
    // The scale flattens the head while its path is built. Restoring the context keeps the path
    // but drops the scale, so a later stroke has an even width.
    cairo_scale(cr, 1.0, 0.75);
    circle(cr, 0, 0, h * 0.32);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, cx + h * 0.55, cy + h * 0.45);
    cairo_scale(cr, 1.0, 0.75);
    circle(cr, 0, 0, h * 0.32);
    cairo_restore(cr);
    // The stems and beam run in the same direction as the heads, so cairo's default winding rule
    // fills the places where they overlap.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - h * 0.3, cy + h * 0.55);
    cairo_line_to(cr, cx - h * 0.3, cy - h * 0.6);
    cairo_line_to(cr, cx + h * 0.85, cy - h * 0.85);
    cairo_line_to(cr, cx + h * 0.85, cy + h * 0.4);
    cairo_line_to(cr, cx + h * 0.67, cy + h * 0.4);
    cairo_line_to(cr, cx + h * 0.67, cy - h * 0.35);
    cairo_line_to(cr, cx - h * 0.12, cy - h * 0.2);
    cairo_line_to(cr, cx - h * 0.12, cy + h * 0.55);
    cairo_close_path(cr);
}

void iconCheck(cairo_t* cr, double cx, double cy, double s)
{
    double h = s * 0.5;
    // The tick is a closed band of six corners, not a stroked line, so it can be filled and
    // outlined like the other icons.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - h * 0.95, cy + h * 0.05);
    cairo_line_to(cr, cx - h * 0.6, cy - h * 0.3);
    cairo_line_to(cr, cx - h * 0.25, cy + h * 0.1);
    cairo_line_to(cr, cx + h * 0.6, cy - h * 0.75);
    cairo_line_to(cr, cx + h * 0.95, cy - h * 0.4);
    cairo_line_to(cr, cx - h * 0.25, cy + h * 0.8);
    cairo_close_path(cr);
}

void iconArrow(cairo_t* cr, double cx, double cy, double s, double angle)
{
    double h = s * 0.5;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Angle 0 points right and positive angles turn clockwise on the screen, so M_PI / 2 points
    // down. The finished path keeps its rotation after the restore.
    cairo_rotate(cr, angle);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, h, 0);
    cairo_line_to(cr, -h * 0.5, -h * 0.8);
    cairo_line_to(cr, -h * 0.5, h * 0.8);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void offSlash(cairo_t* cr, double cx, double cy, double s)
{
    double h = s * 0.55;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The slash is stroked here at once, so the icon beneath must be painted first; a path still
    // waiting would be stroked in red along with it.
    cairo_move_to(cr, cx - h, cy - h);
    cairo_line_to(cr, cx + h, cy + h);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, s * 0.14 + kOutline * 2);
    cairo_stroke_preserve(cr);
    setColor(cr, ink::red);
    cairo_set_line_width(cr, s * 0.14);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace art
