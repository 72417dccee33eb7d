// The outro's comic panels: the last bridge falls, the Baron's fleet sinks and the Baron rows away, supplies
// reach the villages, the pilot flies home and lands, the valley celebrates, and a last warning.
// Params of "outro_panel": step (1..6) and frame (1..).
#include "FrameRegistry.h"
#include "StoryKit.h"

#include <algorithm>
#include <cmath>

namespace art::story
{
namespace
{

const Rgba kGrass = hex(0x5cc85a);
const Rgba kFjord = hex(0x2a5f9e);

// 1: in the Frozen Fjords the jet's shots hit the last bridge; it breaks apart.
void step1(cairo_t* cr, const Area& a, int frame)
{
    sky(cr, a, hex(0x8ab8e8), hex(0xe8f4ff));
    mountains(cr, a.x, a.right(), a.py(0.55), a.h * 0.45, 5, 301, hex(0xb8c8e0), true);
    hills(cr, a.x, a.px(0.3), a.py(0.6), a.bottom(), 6, 0.5, 0.25, ink::white);
    hills(cr, a.px(0.72), a.right(), a.py(0.6), a.bottom(), 6, 0.5, 0.25, ink::white);
    pine(cr, a.px(0.08), a.py(0.66), 40, hex(0x2e8f5a), true);
    pine(cr, a.px(0.92), a.py(0.68), 44, hex(0x2e8f5a), true);
    water(cr, a.px(0.2), a.px(0.82), a.py(0.72), a.bottom(), frame * 0.25, kFjord);
    const double deck = a.py(0.6), x0 = a.px(0.22), x1 = a.px(0.78), mid = a.px(0.5);
    const bool broken = frame >= 3;
    cairo_new_path(cr);
    if (broken)
    {
        // The two halves hang down into the water.
        polygon(cr, {{x0, deck - 8}, {mid - 20, deck - 4}, {mid - 26, deck + 30}, {x0, deck + 6}});
        polygon(cr, {{mid + 24, deck - 2}, {x1, deck - 8}, {x1, deck + 6}, {mid + 30, deck + 34}});
    }
    else
        cairo_rectangle(cr, x0, deck - 8, x1 - x0, 14);
    fillLit(cr, hex(0x5d6b7a), deck - 8, deck + 34, 2.5);
    if (!broken)
        baronFlag(cr, mid, deck - 8, 40, frame * 0.5);
    // The jet dives in from the top left, its guns flashing by turns.
    const double jx = a.px(0.18 + 0.12 * std::min(frame, 3)), jy = a.py(0.27);
    jet(cr, jx, jy, 100, -0.2, 0.5);
    if (frame <= 2)
    {
        for (int k = 0; k < 3; ++k)
        {
            const double t = (k + (frame == 2 ? 0.5 : 0.0)) / 3.0;
            const double sx = jx + 40 + (mid - jx - 40) * t, sy = jy + 14 + (deck - 10 - jy - 14) * t;
            cairo_new_path(cr);
            circle(cr, sx, sy, 4);
            fillFlat(cr, ink::yellow, 1.5);
        }
        cairo_new_path(cr);
        star(cr, mid + (frame == 1 ? -8 : 8), deck - 8, 12, 5, 6, frame * 0.5);
        fillFlat(cr, ink::yellow, 2);
    }
    if (frame == 3)
        explosion(cr, mid, deck - 4, 60, 0.15);
    if (frame == 4)
        explosion(cr, mid, deck - 4, 60, 0.6);
}

// A little rowing boat with the Baron at the oars, facing the viewer's right.
void rowingBaron(cairo_t* cr, double x, double y, double s, double stroke)
{
    Figure baron;
    baron.baron = true;
    baron.shirt = hex(0x3a3440);
    baron.trousers = hex(0x2a2530);
    baron.leftArm = 1.2 + 0.5 * std::sin(stroke * 2 * M_PI);
    baron.rightArm = baron.leftArm;
    // The oar sweeps through the water as he pulls.
    const double a = 0.6 + 0.5 * std::sin(stroke * 2 * M_PI);
    cairo_new_path(cr);
    cairo_move_to(cr, x + s * 0.1, y - s * 0.55);
    cairo_line_to(cr, x - s * 0.1 - std::cos(a) * s * 0.7, y + std::sin(a) * s * 0.2);
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    setColor(cr, hex(0xc98a4b));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    person(cr, x, y - s * 0.1, s, baron);
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.6, y - s * 0.28);
    cairo_line_to(cr, x + s * 0.6, y - s * 0.28);
    cairo_curve_to(cr, x + s * 0.45, y, x + s * 0.3, y + s * 0.05, x, y + s * 0.05);
    cairo_curve_to(cr, x - s * 0.3, y + s * 0.05, x - s * 0.5, y, x - s * 0.6, y - s * 0.28);
    cairo_close_path(cr);
    fillLit(cr, hex(0xa8703a), y - s * 0.28, y + s * 0.05, 2.5);
}

// 2: the Baron's flagship sinks stern first while he rows away to his mountains (thirteen frames).
void step2(cairo_t* cr, const Area& a, int frame)
{
    const double t = (frame - 1) / 12.0;
    sky(cr, a, hex(0x6a8ac8), hex(0xd8c8d8));
    mountains(cr, a.x, a.right(), a.py(0.52), a.h * 0.36, 5, 311, hex(0x5a5878), true);
    const double waterY = a.py(0.6);
    // The ship, drawn first and then covered by the water as it goes down.
    const double sink = t * t * 1.1;
    gunboat(cr, a.px(0.32), waterY + 6 + sink * 70, 170, t * 3, -0.08 - 0.5 * t);
    water(cr, a.x, a.right(), waterY, a.bottom(), t * 4, hex(0x3a7ac0));
    // Bubbles rise where it went down.
    for (int i = 0; i < 6; ++i)
    {
        const double k = std::fmod(t * 3 + i / 6.0, 1.0);
        cairo_new_path(cr);
        circle(cr, a.px(0.26 + 0.04 * (i % 3)) + std::sin(i * 2.0) * 8, waterY + 30 - k * 36, 3 + 3 * k);
        setColor(cr, withAlpha(ink::white, 0.85 * (1 - k) * std::min(1.0, t * 4)));
        cairo_fill_preserve(cr);
        setColor(cr, withAlpha(ink::outline, 0.5 * (1 - k) * std::min(1.0, t * 4)));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // A helicopter flees over the mountains, getting smaller.
    heli(cr, a.px(0.55 + 0.35 * t), a.py(0.32 - 0.16 * t), 60 - 30 * t, t * 6);
    rowingBaron(cr, a.px(0.6 + 0.28 * t), a.py(0.8), 64, t * 3);
}

// 3: a supply boat moors at the village pier; the villager waits, then waves.
void step3(cairo_t* cr, const Area& a, int frame)
{
    // Frame 1 is the rest; 2 to 6 one wave of the hand, back to rest.
    const double waves[] = {0.15, 2.2, 2.7, 2.2, 2.7, 1.6};
    sky(cr, a, hex(0x4cc3ff), hex(0xd8f4ff));
    cloud(cr, a.px(0.25), a.py(0.16), 58);
    hills(cr, a.x, a.right(), a.py(0.46), a.bottom(), 6, 1.3, 0.1, hex(0x3f9f6a));
    house(cr, a.px(0.72), a.py(0.5), 44, ink::cream, ink::red, frame / 6.0);
    house(cr, a.px(0.88), a.py(0.52), 36, ink::cream, hex(0x2f6fe0), frame / 6.0 + 0.5);
    tree(cr, a.px(0.6), a.py(0.52), 34);
    water(cr, a.x, a.right(), a.py(0.6), a.bottom(), frame / 6.0);
    supplyBoat(cr, a.px(0.33), a.py(0.72), 200, frame / 6.0);
    // The pier and the villager on it.
    cairo_new_path(cr);
    cairo_rectangle(cr, a.px(0.66), a.py(0.7), a.w * 0.4, 10);
    fillLit(cr, hex(0xc98a4b), a.py(0.7), a.py(0.7) + 10, 2.5);
    for (double fx : {0.7, 0.85, 0.98})
    {
        cairo_new_path(cr);
        cairo_rectangle(cr, a.px(fx) - 4, a.py(0.7) + 10, 8, a.h * 0.3);
        fillFlat(cr, hex(0x8a5a32), 2);
    }
    Figure villager;
    villager.shirt = hex(0xf7b32b);
    villager.cheer = frame >= 2 && frame <= 5;
    villager.leftArm = 0.15;
    villager.rightArm = -waves[std::clamp(frame, 1, 6) - 1];
    villager.leftArm = waves[std::clamp(frame, 1, 6) - 1];
    villager.rightArm = 0.15;
    person(cr, a.px(0.78), a.py(0.7), 84, villager);
}

// 4: the way home: at sunset the jet glides down over the valley and lands by the village.
void step4(cairo_t* cr, const Area& a, int frame)
{
    const double t = (frame - 1) / 6.0;
    sky(cr, a, hex(0x3a4a90), hex(0xffa86a));
    sun(cr, a.px(0.78), a.py(0.5), a.h * 0.1, hex(0xffc94a));
    mountains(cr, a.x, a.right(), a.py(0.58), a.h * 0.25, 6, 11, hex(0x6a5a98), true);
    hills(cr, a.x, a.right(), a.py(0.62), a.bottom(), 6, 1.5, 0.1, hex(0x3f8f5a));
    house(cr, a.px(0.1), a.py(0.7), 34, ink::cream, ink::red, t);
    house(cr, a.px(0.2), a.py(0.68), 26, ink::cream, ink::orange, t + 0.4);
    tree(cr, a.px(0.3), a.py(0.7), 30);
    cairo_new_path(cr);
    cairo_rectangle(cr, a.x - 4, a.py(0.8), a.w + 8, a.h * 0.3);
    fillLit(cr, hex(0x5d6470), a.py(0.8), a.bottom(), 2.5);
    for (int i = 0; i < 8; ++i)
    {
        cairo_new_path(cr);
        cairo_rectangle(cr, a.x + i * 64 + 10, a.py(0.89), 36, 5);
        setColor(cr, ink::white);
        cairo_fill(cr);
    }
    // A windsock by the runway, blowing.
    cairo_new_path(cr);
    cairo_move_to(cr, a.px(0.92), a.py(0.8));
    cairo_line_to(cr, a.px(0.92), a.py(0.6));
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    polygon(cr, {{a.px(0.92), a.py(0.6)},
                 {a.px(0.92) - 30, a.py(0.61) + 3 * std::sin(t * 9)},
                 {a.px(0.92) - 30, a.py(0.64) + 3 * std::sin(t * 9)},
                 {a.px(0.92), a.py(0.66)}});
    fillLit(cr, ink::orange, a.py(0.6), a.py(0.66), 2);
    // The glide path: from high on the left down to the runway, levelling out at the end.
    const double jx = a.px(0.18 + 0.46 * t);
    const double jy = a.py(0.24 + 0.53 * (1 - (1 - t) * (1 - t)));
    const double angle = -0.35 * (1 - t);
    jet(cr, jx, jy, 130, angle, frame == 7 ? 0.0 : 0.3);
    if (frame == 7)
    {
        // Touch-down: a puff of dust under the wheels.
        for (int i = 0; i < 3; ++i)
        {
            cairo_new_path(cr);
            circle(cr, jx - 40 - i * 16, a.py(0.8) - 4, 8 - i * 2);
            setColor(cr, withAlpha(ink::white, 0.8));
            cairo_fill(cr);
        }
    }
}

// One firework in the night sky at (x, y); `phase` 0 the rocket rising, then the burst growing and fading.
void firework(cairo_t* cr, double x, double y, double r, double phase, const Rgba& color)
{
    phase = std::fmod(phase, 1.0);
    if (phase < 0.25)
    {
        const double k = phase / 0.25;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y + r * 2.2 * (1 - k) + 10);
        cairo_line_to(cr, x, y + r * 2.2 * (1 - k) + 26);
        setColor(cr, withAlpha(ink::yellow, 0.9));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        return;
    }
    const double k = (phase - 0.25) / 0.75;
    const double rr = r * (0.35 + 0.65 * std::sqrt(k));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 12; ++i)
    {
        const double ang = i * M_PI / 6;
        cairo_new_path(cr);
        cairo_move_to(cr, x + std::cos(ang) * rr * 0.45, y + std::sin(ang) * rr * 0.45 + k * 6);
        cairo_line_to(cr, x + std::cos(ang) * rr, y + std::sin(ang) * rr + k * 10);
        setColor(cr, withAlpha(color, 1 - 0.8 * k));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_new_path(cr);
        circle(cr, x + std::cos(ang) * rr, y + std::sin(ang) * rr + k * 10, 3);
        setColor(cr, withAlpha(ink::white, 1 - 0.8 * k));
        cairo_fill(cr);
    }
}

// 5: the whole valley cheers under fireworks; the jet stands by with its pilot (a loop of six frames).
void step5(cairo_t* cr, const Area& a, int frame)
{
    const double phase = (frame - 1) / 6.0;
    sky(cr, a, hex(0x0e1030), hex(0x3a2a5a));
    firework(cr, a.px(0.22), a.py(0.26), 44, phase, ink::red);
    firework(cr, a.px(0.55), a.py(0.18), 52, phase + 0.33, ink::yellow);
    firework(cr, a.px(0.84), a.py(0.3), 40, phase + 0.66, hex(0x79f89d));
    mountains(cr, a.x, a.right(), a.py(0.62), a.h * 0.18, 6, 21, hex(0x2a2a50), false);
    hills(cr, a.x, a.right(), a.py(0.66), a.bottom(), 4, 1.2, 0.2, hex(0x2f5a3a));
    jet(cr, a.px(0.72), a.py(0.7), 150, 0, 0, false);
    // Bunting over the crowd.
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.py(0.46));
    cairo_curve_to(cr, a.px(0.3), a.py(0.58), a.px(0.6), a.py(0.58), a.right(), a.py(0.46));
    setColor(cr, ink::outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const Rgba flags[] = {ink::red, ink::yellow, ink::sky, ink::green};
    for (int i = 1; i < 12; ++i)
    {
        const double u = i / 12.0, x = a.x + a.w * u;
        const double y = a.py(0.46) + a.h * 0.12 * 4 * u * (1 - u) * 0.75;
        cairo_new_path(cr);
        polygon(cr, {{x - 7, y}, {x + 7, y}, {x, y + 14}});
        fillFlat(cr, flags[i % 4], 1.5);
    }
    const Rgba shirts[] = {hex(0xe8383d), hex(0x3f7fd8), hex(0xf7b32b), hex(0x3fbf4f), hex(0x9a5ad8)};
    for (int i = 0; i < 5; ++i)
    {
        Figure f;
        f.shirt = shirts[i];
        f.cheer = true;
        const bool up = (frame + i) % 2 == 0;
        f.leftArm = up ? 2.8 : 2.2;
        f.rightArm = up ? 2.2 : 2.8;
        if (i == 2)
        {
            f.helmet = true;
            f.shirt = hex(0x6a7a4a);
        }
        person(cr, a.px(0.08 + 0.13 * i), a.py(1.0) - (up ? 6 : 0), 74, f);
    }
}

// 6: the pilot salutes at dusk beside the jet; two red eyes open in the dark mountains.
void step6(cairo_t* cr, const Area& a, int frame)
{
    const double t = (frame - 1) / 3.0;
    sky(cr, a, mix(hex(0x3a4a90), hex(0x141a3a), t), mix(hex(0xff9a6a), hex(0x5a3a6a), t));
    mountains(cr, a.x, a.right(), a.py(0.62), a.h * 0.42, 4, 331, hex(0x2a2540), false);
    if (frame >= 3)
    {
        // The Baron's eyes glow in the mountains.
        for (double dx : {-16.0, 16.0})
        {
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, a.px(0.3) + dx, a.py(0.32));
            cairo_scale(cr, 1, frame == 3 ? 0.35 : 0.7);
            circle(cr, 0, 0, 8);
            cairo_restore(cr);
            setColor(cr, withAlpha(ink::red, 0.95));
            cairo_fill(cr);
        }
    }
    hills(cr, a.x, a.right(), a.py(0.7), a.bottom(), 4, 1.0, 0.2, mix(hex(0x3f8f5a), hex(0x2a4a3a), t));
    jet(cr, a.px(0.68), a.py(0.82), 190, 0, 0, false);
    Figure pilot;
    pilot.helmet = true;
    pilot.shirt = hex(0x6a7a4a);
    pilot.trousers = hex(0x4a5a3a);
    // The right hand rises to the brow of the helmet, the elbow out to the side.
    const double upper[] = {0.2, 1.2, 2.0, 2.0};
    const double fore[] = {0.0, 0.9, 1.93, 1.93};
    pilot.rightArm = upper[std::clamp(frame, 1, 4) - 1];
    pilot.rightForearm = fore[std::clamp(frame, 1, 4) - 1];
    person(cr, a.px(0.25), a.py(0.98), 110, pilot);
}

void drawOutroPanel(cairo_t* cr, const FrameContext& f)
{
    drawStepPanel(cr, f, {step1, step2, step3, step4, step5, step6});
}

const bool registered = registerDrawings({{"outro_panel", drawOutroPanel}});

} // namespace
} // namespace art::story
