// The intro's comic panels: the valley at peace, the Iron Baron's invasion, the blocked river, the call to
// the HRF, the last jet and its pilot, the way home through the three campaigns, and the take-off.
// Params of "intro_panel": step (1..10) and frame (1..).
#include "FrameRegistry.h"
#include "StoryKit.h"

#include <cmath>

namespace art::story
{
namespace
{

const Rgba kGrass = hex(0x5cc85a);
const Rgba kFarHills = hex(0x3f9f6a);
const Rgba kMountain = hex(0x7d7fb8);

/// The quiet valley: far mountains, green hills, the river winding down to the viewer and a village.
void valley(cairo_t* cr, const Area& a, double dawn, double phase)
{
    sky(cr, a, mix(hex(0x2c3470), hex(0x63c6ff), dawn), mix(hex(0xff9f5a), hex(0xc9f0ff), dawn));
    sun(cr, a.px(0.72), a.py(0.62 - 0.45 * dawn), a.h * 0.09, mix(hex(0xff7a3a), ink::yellow, dawn));
    cloud(cr, a.px(0.2) + 10 * dawn, a.py(0.2), 56, mix(hex(0xffc8a8), ink::white, dawn));
    mountains(cr, a.x, a.right(), a.py(0.55), a.h * 0.3, 6, 11, mix(hex(0x50508a), kMountain, dawn), true);
    hills(cr, a.x, a.right(), a.py(0.56), a.bottom(), 6, 1.5, 0.1, mix(hex(0x2f6a55), kFarHills, dawn));
    hills(cr, a.x, a.right(), a.py(0.7), a.bottom(), 7, 1.2, 0.6, mix(hex(0x3c8a48), kGrass, dawn));
    river(cr, a.px(0.3), a.px(0.62), a.bottom(), a.px(0.48), a.px(0.53), a.py(0.57), phase);
    const Rgba wall = mix(hex(0xb8a89a), ink::cream, dawn);
    house(cr, a.px(0.14), a.py(0.86), 40, wall, ink::red, phase);
    house(cr, a.px(0.24), a.py(0.78), 30, wall, ink::orange, phase + 0.5);
    house(cr, a.px(0.8), a.py(0.84), 38, wall, hex(0x2f6fe0), phase + 0.25);
    tree(cr, a.px(0.06), a.py(0.98), 46);
    tree(cr, a.px(0.92), a.py(0.99), 50);
    tree(cr, a.px(0.68), a.py(0.74), 30, hex(0x4fb85a));
}

// 1: sunrise over the valley of Harrowfell (five frames, then held).
void step1(cairo_t* cr, const Area& a, int frame)
{
    const double t = (frame - 1) / 4.0;
    valley(cr, a, t, t);
}

// 2: the Iron Baron's fleet comes down the river from the mountain pass.
void step2(cairo_t* cr, const Area& a, int frame)
{
    // Frames 1 and 2 bring the fleet in; 3 to 5 loop with the rotors turning and the boats bobbing.
    const double arrive = frame == 1 ? 0.0 : frame == 2 ? 0.6 : 1.0;
    const double phase = frame >= 3 ? (frame - 3) / 3.0 : 0.0;
    sky(cr, a, hex(0x3a3450), hex(0x8a7a90));
    mountains(cr, a.x, a.right(), a.py(0.5), a.h * 0.42, 5, 21, hex(0x4a4660), true);
    hills(cr, a.x, a.right(), a.py(0.62), a.bottom(), 5, 1.3, 0.3, hex(0x4a7a50));
    river(cr, a.px(0.15), a.px(0.85), a.bottom(), a.px(0.44), a.px(0.56), a.py(0.48), phase * 3);
    tank(cr, a.px(0.1) + 40 * arrive, a.py(0.74), 46);
    tank(cr, a.px(0.92) - 30 * arrive, a.py(0.8), 50, true);
    const double bob = std::sin(phase * 2 * M_PI) * 1.5;
    gunboat(cr, a.px(0.5), a.py(0.55) + arrive * a.h * 0.2 + bob, 40 + 40 * arrive, phase);
    gunboat(cr, a.px(0.36), a.py(0.52) + arrive * a.h * 0.38 - bob, 30 + 56 * arrive, phase + 0.5);
    gunboat(cr, a.px(0.66), a.py(0.52) + arrive * a.h * 0.32 + bob, 30 + 44 * arrive, phase + 0.3, 0, true);
    heli(cr, a.px(0.22), a.py(0.35) + (1 - arrive) * 40 + bob * 2, 56 + 30 * arrive, phase);
    heli(cr, a.px(0.78), a.py(0.22) + (1 - arrive) * 50 - bob * 2, 46 + 26 * arrive, phase + 0.25, true);
}

// 3: the river barred by a bridge with a gun and the Baron's flag; the gun fires.
void step3(cairo_t* cr, const Area& a, int frame)
{
    const bool fire = frame == 2, after = frame == 3;
    sky(cr, a, hex(0x4a5a8a), hex(0xb0b8d0));
    mountains(cr, a.x, a.right(), a.py(0.45), a.h * 0.25, 5, 31, hex(0x6a6a90), true);
    hills(cr, a.x, a.right(), a.py(0.55), a.bottom(), 4, 1, 0.2, hex(0x4f8a52));
    water(cr, a.x, a.right(), a.py(0.7), a.bottom(), frame * 0.33);
    // The bridge: piers in the water, a steel truss on top.
    const double deck = a.py(0.5);
    for (double fx : {0.2, 0.5, 0.8})
    {
        cairo_new_path(cr);
        cairo_rectangle(cr, a.px(fx) - 12, deck, 24, a.bottom() - deck);
        fillLit(cr, hex(0x8a8f99), deck, a.bottom(), 2.5);
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, a.x - 4, deck - 10, a.w + 8, 14);
    fillLit(cr, hex(0x5d6b7a), deck - 10, deck + 4, 2.5);
    cairo_set_line_width(cr, 4);
    for (int i = 0; i < 8; ++i)
    {
        const double x0 = a.x + i * a.w / 8, x1 = x0 + a.w / 8;
        cairo_new_path(cr);
        cairo_move_to(cr, x0, deck - 10);
        cairo_line_to(cr, (x0 + x1) / 2, deck - 40);
        cairo_line_to(cr, x1, deck - 10);
        setColor(cr, ink::outline);
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
        setColor(cr, hex(0x7a8796));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, a.x - 4, deck - 43, a.w + 8, 6);
    fillFlat(cr, hex(0x5d6b7a), 2);
    // The gun on its sandbag nest in the middle of the bridge, pointing at the viewer's left.
    const double gx = a.px(0.5), gy = deck - 44;
    const double recoil = fire ? 6 : 0;
    cairo_new_path(cr);
    cairo_rectangle(cr, gx - 50 + recoil, gy - 24, 46, 9);
    fillFlat(cr, hex(0x2a2f36), 2);
    cairo_new_path(cr);
    cairo_arc(cr, gx, gy, 22, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillLit(cr, hex(0x3a4150), gy - 22, gy, 2.5);
    for (int i = 0; i < 4; ++i)
    {
        cairo_new_path(cr);
        roundRect(cr, gx - 44 + i * 22, gy - 8, 22, 10, 4);
        fillLit(cr, hex(0xc8b27a), gy - 8, gy + 2, 2);
    }
    if (fire)
    {
        cairo_new_path(cr);
        star(cr, gx - 60, gy - 20, 22, 9, 8, 0.2);
        fillLit(cr, ink::yellow, gy - 42, gy + 2, 2);
    }
    if (after)
        smoke(cr, gx - 64, gy - 18, 20, 0.3, hex(0xb0b0b8));
    baronFlag(cr, a.px(0.2), deck - 44, 56, fire ? 0.0 : 0.5);
    baronFlag(cr, a.px(0.8), deck - 44, 56, fire ? 0.25 : 0.75);
}

// 4: a villager on the roof of a cut-off house waves for help; an empty fuel can lies by the door.
void step4(cairo_t* cr, const Area& a, int frame)
{
    const double phase = (frame - 1) / 3.0;
    sky(cr, a, hex(0x30355e), hex(0xd28a6a));
    sun(cr, a.px(0.15), a.py(0.5), a.h * 0.08, hex(0xff8a4a));
    mountains(cr, a.x, a.right(), a.py(0.55), a.h * 0.2, 6, 41, hex(0x4a4a78), false);
    water(cr, a.x, a.right(), a.py(0.6), a.bottom(), phase, hex(0x3a7ac0));
    // The blockade far off: a gunboat across the river.
    gunboat(cr, a.px(0.2), a.py(0.64), 54, phase);
    // The riverbank with the house.
    hills(cr, a.px(0.45), a.right() + 20, a.py(0.72), a.bottom(), 4, 0.6, 0.1, hex(0x5a9a50));
    house(cr, a.px(0.72), a.py(0.86), 120, hex(0xe8d8c0), hex(0xb84a3a), -1);
    // The fuel can, empty and tipped over.
    cairo_save(cr);
    cairo_translate(cr, a.px(0.53), a.py(0.9));
    cairo_rotate(cr, 1.3);
    cairo_new_path(cr);
    roundRect(cr, -11, -16, 22, 28, 4);
    fillLit(cr, ink::red, -16, 12, 2.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, 2, -22, 7, 7);
    fillFlat(cr, hex(0x3a4150), 2);
    cairo_restore(cr);
    // The villager stands on the ridge of the roof, both arms waving.
    Figure villager;
    villager.shirt = hex(0xf7b32b);
    villager.cheer = true;
    const double swing = std::sin(phase * 2 * M_PI);
    villager.leftArm = 2.6 + 0.35 * swing;
    villager.rightArm = 2.6 - 0.35 * swing;
    person(cr, a.px(0.72), a.py(0.5), 58, villager);
}

// 5: the HRF's radio hut by the river mouth picks up the call; the waves pulse out from its mast.
void step5(cairo_t* cr, const Area& a, int frame)
{
    sky(cr, a, hex(0x141a3a), hex(0x3a4a7a));
    Random rnd(100);
    for (int i = 0; i < 18; ++i)
    {
        const double sx = a.px(rnd.next()), sy = a.py(rnd.range(0.05, 0.5));
        cairo_new_path(cr);
        star(cr, sx, sy, 2.5, 1, 4);
        setColor(cr, withAlpha(ink::white, 0.8));
        cairo_fill(cr);
    }
    sun(cr, a.px(0.85), a.py(0.2), a.h * 0.06, hex(0xf3f0d0));
    water(cr, a.x, a.right(), a.py(0.7), a.bottom(), frame * 0.25, hex(0x24508a));
    hills(cr, a.x, a.px(0.8), a.py(0.72), a.bottom(), 3, 0.5, 0.25, hex(0x3a6a48));
    // The mast with its blinking light; the waves only after the call has come.
    // The mast stands low enough for its widest wave to stay inside the panel.
    const double mx = a.px(0.3), top = a.py(0.3), foot = a.py(0.72);
    cairo_new_path(cr);
    cairo_move_to(cr, mx - 14, foot);
    cairo_line_to(cr, mx, top);
    cairo_line_to(cr, mx + 14, foot);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    setColor(cr, hex(0xd0d4dc));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 1; i < 5; ++i)
    {
        const double y = top + (foot - top) * i / 5.0, half = 14.0 * i / 5.0;
        cairo_new_path(cr);
        cairo_move_to(cr, mx - half, y);
        cairo_line_to(cr, mx + half, y);
        setColor(cr, hex(0xd0d4dc));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    const bool calling = frame >= 2;
    const bool lit = calling && frame % 2 == 0;
    cairo_new_path(cr);
    circle(cr, mx, top, 6);
    fillFlat(cr, lit ? ink::red : hex(0x6a2a2a), 2);
    if (calling)
    {
        const double step = (frame - 2) / 4.0;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int ring = 0; ring < 3; ++ring)
        {
            const double t = std::fmod(step + ring / 3.0, 1.0);
            const double r = 16 + 60 * t;
            for (double side : {0.0, M_PI})
            {
                cairo_new_path(cr);
                cairo_arc(cr, mx, top, r, side - 0.6, side + 0.6);
                setColor(cr, withAlpha(hex(0x79f89d), 1 - t));
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
            }
        }
    }
    // The hut with its lit window and the squadron's roundel.
    const double hx = a.px(0.62), hy = a.py(0.76);
    cairo_new_path(cr);
    cairo_rectangle(cr, hx - 60, hy - 50, 120, 50);
    fillLit(cr, hex(0x6a7a5a), hy - 50, hy, 2.5);
    cairo_new_path(cr);
    polygon(cr, {{hx - 68, hy - 48}, {hx + 68, hy - 48}, {hx + 56, hy - 62}, {hx - 56, hy - 62}});
    fillLit(cr, hex(0x4a5a42), hy - 62, hy - 48, 2.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, hx - 46, hy - 38, 34, 22);
    fillFlat(cr, lit ? hex(0xffe27a) : hex(0xe0c060), 2);
    for (double r : {16.0, 10.0, 4.0})
    {
        cairo_new_path(cr);
        circle(cr, hx + 28, hy - 26, r);
        fillFlat(cr, r == 16.0 ? ink::orange : r == 10.0 ? ink::white : ink::red, 2);
    }
}

// 6: the hangar doors slide open on the last jet, and its pilot.
void step6(cairo_t* cr, const Area& a, int frame)
{
    const double open = frame <= 1 ? 0.0 : (frame - 1) / 7.0;
    sky(cr, a, hex(0x5ab0f0), hex(0xd0f0ff));
    cloud(cr, a.px(0.12), a.py(0.16), 60);
    cloud(cr, a.px(0.9), a.py(0.12), 46);
    cairo_new_path(cr);
    cairo_rectangle(cr, a.x - 4, a.py(0.86), a.w + 8, a.h);
    fillLit(cr, hex(0x9aa3ad), a.py(0.86), a.bottom(), 2.5);
    // The hangar: a round-roofed shed filling the panel.
    const double left = a.px(0.1), right = a.px(0.9), base = a.py(0.88), roof = a.py(0.14);
    cairo_new_path(cr);
    cairo_move_to(cr, left, base);
    cairo_line_to(cr, left, a.py(0.45));
    cairo_curve_to(cr, left, roof, right, roof, right, a.py(0.45));
    cairo_line_to(cr, right, base);
    cairo_close_path(cr);
    fillLit(cr, hex(0x7a8c6a), roof, base, 3);
    const double dl = a.px(0.2), dr = a.px(0.8), dt = a.py(0.38);
    // Inside: dark, with the jet waiting under a lamp.
    cairo_new_path(cr);
    cairo_rectangle(cr, dl, dt, dr - dl, base - dt);
    fillLitNoStroke(cr, hex(0x2a2d3a), dt, base);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, dl, dt, dr - dl, base - dt);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, a.px(0.5) - 10, dt);
    cairo_line_to(cr, a.px(0.5) + 10, dt);
    cairo_line_to(cr, a.px(0.5) + 90, base);
    cairo_line_to(cr, a.px(0.5) - 90, base);
    cairo_close_path(cr);
    setColor(cr, withAlpha(hex(0xfff3b0), 0.25));
    cairo_fill(cr);
    jet(cr, a.px(0.5), a.py(0.74), 190, 0, 0, false);
    cairo_restore(cr);
    // The two doors slide apart.
    const double half = (dr - dl) / 2, shift = half * open;
    for (int side : {-1, 1})
    {
        const double x0 = side < 0 ? dl - shift : a.px(0.5) + shift;
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, dl - 2, dt - 2, dr - dl + 4, base - dt + 4);
        cairo_clip(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, x0, dt, half, base - dt);
        fillLit(cr, hex(0xa8b890), dt, base, 2.5);
        for (int k = 1; k < 4; ++k)
        {
            cairo_new_path(cr);
            cairo_move_to(cr, x0 + half * k / 4, dt + 4);
            cairo_line_to(cr, x0 + half * k / 4, base - 4);
            setColor(cr, withAlpha(ink::outline, 0.35));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, dl, dt, dr - dl, base - dt);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The squadron's roundel over the door.
    for (double r : {14.0, 9.0, 4.0})
    {
        cairo_new_path(cr);
        circle(cr, a.px(0.5), a.py(0.28), r);
        fillFlat(cr, r == 14.0 ? ink::orange : r == 9.0 ? ink::white : ink::red, 2);
    }
    // The pilot waits in front and waves once the doors are open.
    Figure pilot;
    pilot.helmet = true;
    pilot.shirt = hex(0x6a7a4a);
    pilot.trousers = hex(0x4a5a3a);
    pilot.rightArm = frame >= 7 ? (frame == 7 ? 2.4 : 2.9) : 0.2;
    person(cr, a.px(0.86), a.py(0.98), 92, pilot);
}

// 7: the map of the way home: up the river through Green Valley, Red Canyon and the Frozen Fjords.
void step7(cairo_t* cr, const Area& a, int frame)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, a.x - 2, a.y - 2, a.w + 4, a.h + 4);
    setColor(cr, hex(0xe9d8b0));
    cairo_fill(cr);
    // The three campaigns from left to right, the way the jet flies them.
    const Rgba zones[] = {hex(0x7fd36a), hex(0xe0834a), hex(0xe8f4ff)};
    for (int i = 0; i < 3; ++i)
    {
        cairo_new_path(cr);
        roundRect(cr, a.px(0.04 + i * 0.29), a.py(0.1), a.w * 0.27, a.h * 0.8, 14);
        fillLit(cr, zones[i], a.py(0.1), a.py(0.9), 2.5);
    }
    tree(cr, a.px(0.1), a.py(0.35), 30);
    tree(cr, a.px(0.24), a.py(0.84), 34);
    cairo_new_path(cr);
    polygon(cr, {{a.px(0.38), a.py(0.36)}, {a.px(0.42), a.py(0.2)}, {a.px(0.47), a.py(0.36)}});
    polygon(cr, {{a.px(0.5), a.py(0.86)}, {a.px(0.54), a.py(0.68)}, {a.px(0.58), a.py(0.86)}});
    fillLit(cr, hex(0xa8502a), a.py(0.2), a.py(0.86), 2.5);
    pine(cr, a.px(0.68), a.py(0.36), 36, hex(0x2e8f5a), true);
    pine(cr, a.px(0.82), a.py(0.86), 40, hex(0x2e8f5a), true);
    // Home at the far end: a little house with a heart over it.
    house(cr, a.px(0.95), a.py(0.56), 30, ink::cream, ink::red);
    cairo_new_path(cr);
    const double hx = a.px(0.95), hy = a.py(0.3);
    cairo_move_to(cr, hx, hy + 8);
    cairo_curve_to(cr, hx - 14, hy - 2, hx - 8, hy - 12, hx, hy - 5);
    cairo_curve_to(cr, hx + 8, hy - 12, hx + 14, hy - 2, hx, hy + 8);
    cairo_close_path(cr);
    fillFlat(cr, ink::red, 2);
    // The river from the base on the left to home, and the dashed route on it.
    auto riverAt = [&](double t)
    { return std::pair<double, double>(a.px(0.02 + 0.9 * t), a.py(0.55 + 0.22 * std::sin(t * 3 * M_PI))); };
    for (int pass = 0; pass < 2; ++pass)
    {
        cairo_new_path(cr);
        for (int i = 0; i <= 60; ++i)
        {
            const auto [x, y] = riverAt(i / 60.0);
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        setColor(cr, pass == 0 ? ink::outline : hex(0x3aa0e8));
        cairo_set_line_width(cr, pass == 0 ? 14 : 9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    const double travelled = frame <= 1 ? 0.0 : (frame - 1) / 8.0;
    const double dash[] = {6, 6};
    cairo_new_path(cr);
    for (int i = 0; i <= 60; ++i)
    {
        const double t = travelled * i / 60.0;
        const auto [x, y] = riverAt(t);
        if (i == 0)
            cairo_move_to(cr, x, y - 16);
        else
            cairo_line_to(cr, x, y - 16);
    }
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, ink::red);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    const auto [jx, jy] = riverAt(travelled);
    const auto [nx, ny] = riverAt(std::min(1.0, travelled + 0.02));
    jet(cr, jx, jy - 18, 76, -std::atan2(ny - jy, nx - jx + 1e-6), 0.4, false);
}

// A pink pig with wings and a propeller on its snout, from the side, nose right.
void pigPlane(cairo_t* cr, double x, double y, double s, double phase)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s / 100.0, s / 100.0);
    const Rgba pink = hex(0xff9ec4);
    cairo_new_path(cr);
    polygon(cr, {{-10, -4}, {-30, -34}, {-16, -34}, {12, -4}});
    fillLit(cr, hex(0xffd23f), -34, -4, 2.5);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_scale(cr, 1, 0.7);
    circle(cr, 0, 0, 40);
    cairo_restore(cr);
    fillLit(cr, pink, -28, 28, 2.5);
    cairo_new_path(cr);
    roundRect(cr, 34, -10, 14, 18, 6);
    fillLit(cr, lighter(pink, 0.2), -10, 8, 2.5);
    cairo_new_path(cr);
    circle(cr, 40, -3, 2);
    circle(cr, 40, 3, 2);
    setColor(cr, ink::outline);
    cairo_fill(cr);
    cairo_new_path(cr);
    circle(cr, 20, -8, 3);
    setColor(cr, ink::outline);
    cairo_fill(cr);
    cairo_new_path(cr);
    polygon(cr, {{6, -24}, {18, -36}, {20, -20}});
    fillLit(cr, darker(pink, 0.1), -36, -20, 2);
    cairo_new_path(cr);
    polygon(cr, {{-4, 2}, {-26, 24}, {-14, 24}, {14, 2}});
    fillLit(cr, hex(0xffd23f), 2, 24, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, -40, -2);
    cairo_curve_to(cr, -52, -10, -44, -20, -50, -14);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The propeller, seen edge on, its blades at the frame's angle.
    const double tip = 22 * std::cos(phase * 2 * M_PI);
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 0);
    cairo_line_to(cr, 52, -tip);
    cairo_move_to(cr, 50, 0);
    cairo_line_to(cr, 48, tip);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    circle(cr, 50, 0, 4);
    fillFlat(cr, ink::red, 1.5);
    cairo_restore(cr);
}

// 9: in the hangar a big coin spins, with the aircraft it buys: a flying pig among them.
void step9(cairo_t* cr, const Area& a, int frame)
{
    const double phase = (frame - 1) / 3.0;
    sky(cr, a, hex(0x2a2d3a), hex(0x4a4f62));
    cairo_new_path(cr);
    cairo_rectangle(cr, a.x - 4, a.py(0.8), a.w + 8, a.h);
    fillLit(cr, hex(0x6a6f80), a.py(0.8), a.bottom(), 2.5);
    for (double fx : {0.2, 0.5, 0.8})
    {
        cairo_new_path(cr);
        cairo_move_to(cr, a.px(fx) - 8, a.y);
        cairo_line_to(cr, a.px(fx) + 8, a.y);
        cairo_line_to(cr, a.px(fx) + 60, a.py(0.82));
        cairo_line_to(cr, a.px(fx) - 60, a.py(0.82));
        cairo_close_path(cr);
        setColor(cr, withAlpha(hex(0xfff3b0), 0.12));
        cairo_fill(cr);
    }
    jet(cr, a.px(0.2), a.py(0.66), 130, 0, 0, false);
    pigPlane(cr, a.px(0.8), a.py(0.5) + std::sin(phase * 2 * M_PI) * 5, 110, phase * 1.5);
    coin(cr, a.px(0.5), a.py(0.45), a.h * 0.2, phase * 0.45);
    for (int i = 0; i < 4; ++i)
    {
        const double ang = i * M_PI / 2 + phase * M_PI / 2 + 0.4;
        cairo_new_path(cr);
        star(cr, a.px(0.5) + std::cos(ang) * a.h * 0.3, a.py(0.45) + std::sin(ang) * a.h * 0.26, 7, 2.5, 4);
        fillFlat(cr, ink::yellow, 1.5);
    }
}

// 8: the jet destroys a bridge; then the wreck burns and a survivor waves from a raft.
void step8(cairo_t* cr, const Area& a, int frame)
{
    sky(cr, a, hex(0x4cc3ff), hex(0xc9f0ff));
    cloud(cr, a.px(0.8), a.py(0.15), 50);
    hills(cr, a.x, a.right(), a.py(0.5), a.bottom(), 6, 1.4, 0.2, kFarHills);
    const double waterY = a.py(0.66);
    water(cr, a.x, a.right(), waterY, a.bottom(), frame * 0.3);
    const double deck = a.py(0.56), bx0 = a.px(0.45), bx1 = a.right() + 8;
    const bool broken = frame >= 4;
    // The bridge from the right bank, its middle span gone once hit.
    for (double fx : {0.55, 0.9})
    {
        cairo_new_path(cr);
        cairo_rectangle(cr, a.px(fx) - 9, deck, 18, a.bottom() - deck);
        fillLit(cr, hex(0x8a8f99), deck, a.bottom(), 2.5);
    }
    cairo_new_path(cr);
    if (broken)
    {
        cairo_move_to(cr, bx0, deck - 8);
        cairo_line_to(cr, a.px(0.62), deck - 8);
        cairo_line_to(cr, a.px(0.66), deck + 6);
        cairo_line_to(cr, bx0, deck + 6);
        cairo_close_path(cr);
        cairo_move_to(cr, a.px(0.78), deck - 8);
        cairo_line_to(cr, bx1, deck - 8);
        cairo_line_to(cr, bx1, deck + 6);
        cairo_line_to(cr, a.px(0.74), deck + 6);
        cairo_close_path(cr);
    }
    else
        cairo_rectangle(cr, bx0, deck - 8, bx1 - bx0, 14);
    fillLit(cr, hex(0xb85a3a), deck - 8, deck + 6, 2.5);
    if (!broken)
        baronFlag(cr, a.px(0.7), deck - 8, 40, frame * 0.3);
    // The jet's run: in from the left, firing, pulling up and away.
    if (frame <= 4)
    {
        const double jx = a.px(0.08 + 0.14 * (frame - 1)), jy = a.py(0.3 - 0.04 * (frame - 1));
        jet(cr, jx, jy, 110, frame >= 3 ? 0.25 : 0.05, 0.6);
        speedLines(cr, jx - 60, jy, 50, 24, 4);
        if (frame == 2)
        {
            cairo_new_path(cr);
            cairo_move_to(cr, jx + 50, jy + 6);
            cairo_line_to(cr, a.px(0.62), deck - 10);
            setColor(cr, ink::yellow);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
    }
    else
    {
        jet(cr, a.px(0.9), a.py(0.1), 60, 0.5, 0.8);
    }
    if (frame >= 3 && frame <= 4)
        explosion(cr, a.px(0.7), deck - 6, 56, frame == 3 ? 0.15 : 0.45);
    if (frame >= 5)
    {
        const double phase = (frame - 5) / 3.0;
        fire(cr, a.px(0.61), deck - 6, 30, phase);
        fire(cr, a.px(0.79), deck - 6, 26, phase + 0.5);
        smoke(cr, a.px(0.7), deck - 30, 30, phase);
        // The survivor on a raft in the river waves to be picked up.
        const double rx = a.px(0.28), ry = a.py(0.86) + std::sin(phase * 2 * M_PI) * 2;
        cairo_new_path(cr);
        roundRect(cr, rx - 34, ry - 6, 68, 10, 4);
        fillLit(cr, hex(0xc98a4b), ry - 6, ry + 4, 2.5);
        Figure survivor;
        survivor.shirt = hex(0xe8383d);
        survivor.cheer = true;
        survivor.rightArm = 2.5 + 0.45 * std::sin(phase * 2 * M_PI);
        survivor.leftArm = 0.3;
        person(cr, rx, ry - 4, 50, survivor);
    }
}

// 10: on the runway the engine starts, the jet rolls and lifts off, then climbs through the clouds.
void step10(cairo_t* cr, const Area& a, int frame)
{
    if (frame <= 7)
    {
        sky(cr, a, hex(0x4cc3ff), hex(0xe0f6ff));
        cloud(cr, a.px(0.2), a.py(0.18), 60);
        cloud(cr, a.px(0.75), a.py(0.26), 44);
        mountains(cr, a.x, a.right(), a.py(0.62), a.h * 0.22, 6, 71, kMountain, true);
        hills(cr, a.x, a.right(), a.py(0.66), a.bottom(), 4, 1.5, 0.4, kFarHills);
        cairo_new_path(cr);
        cairo_rectangle(cr, a.x - 4, a.py(0.78), a.w + 8, a.h * 0.3);
        fillLit(cr, hex(0x5d6470), a.py(0.78), a.bottom(), 2.5);
        const double dash = frame >= 5 ? (frame - 4) * 22.0 : 0.0;
        for (int i = -1; i < 8; ++i)
        {
            cairo_new_path(cr);
            cairo_rectangle(cr, a.x + i * 64 - std::fmod(dash, 64.0), a.py(0.88), 36, 5);
            setColor(cr, ink::white);
            cairo_fill(cr);
        }
        double jx = a.px(0.35), jy = a.py(0.76), angle = 0, flame = 0;
        if (frame <= 4)
        {
            // The engine starts: the flame flickers up, the mechanic waves the jet off with his flag.
            const double flames[] = {0.0, 0.35, 0.7, 0.4};
            flame = flames[frame - 1];
            Figure mechanic;
            mechanic.shirt = ink::orange;
            mechanic.rightArm = frame % 2 == 1 ? 2.2 : 2.9;
            mechanic.leftArm = 0.2;
            person(cr, a.px(0.82), a.py(0.95), 70, mechanic);
            const double ax = a.px(0.82) + 13 * 0.7 + std::sin(mechanic.rightArm) * 21;
            const double ay = a.py(0.95) - 68 * 0.7 + std::cos(mechanic.rightArm) * 21;
            cairo_new_path(cr);
            polygon(cr, {{ax, ay}, {ax + 20, ay - 6}, {ax + 4, ay - 16}});
            fillFlat(cr, ink::yellow, 2);
        }
        else
        {
            const double t = (frame - 4) / 3.0;
            jx = a.px(0.35 + 0.3 * t);
            jy = a.py(0.76 - 0.36 * t * t);
            angle = 0.3 * t;
            flame = 1;
            speedLines(cr, jx - 90, jy, 70, 30, 5);
        }
        jet(cr, jx, jy, 170, angle, flame);
        return;
    }
    // Up in the sky: the clouds stream past below the climbing jet.
    const double phase = (frame - 8) / 3.0;
    sky(cr, a, hex(0x2f8fe8), hex(0x9fe0ff));
    // Two rows of alike clouds, each moving one third of its spacing a frame, so that the loop has no seam.
    for (int row = 0; row < 2; ++row)
    {
        const double spacing = row == 0 ? a.w / 3.0 : a.w / 2.0;
        const double size = row == 0 ? 46 : 70;
        for (int i = -1; i < 5; ++i)
        {
            const double x = a.x + i * spacing - phase * spacing + (row == 0 ? 30 : 0);
            cloud(cr, x, a.py(row == 0 ? 0.22 : 0.86), size);
        }
    }
    const double bob = std::sin(phase * 2 * M_PI) * 3;
    speedLines(cr, a.px(0.4), a.py(0.52) + bob, 120, 40, 6, 0.8);
    jet(cr, a.px(0.58), a.py(0.5) + bob, 190, 0.2, 0.7 + 0.3 * std::sin(phase * 2 * M_PI));
}

void drawIntroPanel(cairo_t* cr, const FrameContext& f)
{
    drawStepPanel(cr, f, {step1, step2, step3, step4, step5, step6, step7, step8, step9, step10});
}

const bool registered = registerDrawings({{"intro_panel", drawIntroPanel}});

} // namespace

} // namespace art::story
