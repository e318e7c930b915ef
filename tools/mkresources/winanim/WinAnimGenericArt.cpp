// The generic celebrations, each one sprite played once or looped over the
// room: a star burst, the winner's plaque and trophy (the name is set over
// their blank ribbons), a marquee, fireworks over a darkened room, a coin
// fountain under a jackpot title, and a confetti blast.

#include <cmath>

#include "mkresources/kit/Theme.h"
#include "mkresources/winanim/WinAnimArt.h"
#include "mkresources/winanim/WinAnimKit.h"

namespace winart::generic {

// 2400015: a gold star badge bursts out over turning rays, then shines.
std::vector<Image> StarBurst(FontLibrary& fonts) {
    const int w = 400, h = 274, n = 10;
    std::vector<Image> cels;
    for (int i = 0; i < n; ++i) {
        // Dividing by n - 1 makes the last cel land on t = 1 exactly.
        const double t = static_cast<double>(i) / (n - 1);
        Canvas c(w, h);
        const double cx = w / 2.0, cy = h / 2.0;
        // The badge finishes growing at about t = 0.45, so cels 0 to 4 do the growing and 5 to 9
        // the shining.
        const double grow = Clamp01(t * 2.2);
        // While growing, the size is stretched by 1.12 so that the badge overshoots; after that it
        // swings gently within 4 percent of full size. Cel 5, for example, has 1 + 0.04 *
        // sin(6.67), about 1.015, and so drops back from the overshoot.
        const double pop = grow < 1 ? Ease(grow) * 1.12 : 1.0 + 0.04 * std::sin(t * 12);
        // The rays reach their length by t = 1/3, ahead of the badge, so the badge appears to
        // burst out over them.
        Rays(c, cx, cy, 190 * Ease(Clamp01(t * 3)), 16, t * 0.6, kGold, 0.45);
        SoftGlow(c, cx, cy, 150 * pop, Colour{255, 200, 80}, 0.5);
        cairo_t* cr = c.cr();
        StarPath(cr, cx, cy, 118 * pop, 62 * pop, 8, t * 0.3);
        c.SetVerticalGradient(cy - 118, cy + 118, {Colour{255, 244, 170}, kGold, kGoldDeep});
        cairo_fill_preserve(cr);
        c.SetColour(Colour{120, 60, 0, 220});
        c.Stroke(3);
        EllipsePath(cr, cx, cy, 74 * pop, 50 * pop);
        c.SetVerticalGradient(cy - 50, cy + 50, {Colour{210, 30, 60}, Colour{120, 0, 30}});
        cairo_fill_preserve(cr);
        c.SetColour(kCream);
        c.Stroke(2.5);
        Lettering big{"BIG WIN!", theme::kSansBold, 34, kCream, kGold, kInk, 3, kGold, 10};
        DrawLettering(c, fonts, big, cx, cy, pop);
        // Each sparkle drifts outward from radius 100 to 160 and then starts again at 100. Heights
        // are scaled by 0.62 to suit the wide canvas: at most about 99 from the centre, where 137
        // is available. Multiplying by grow keeps them hidden in the first cel.
        for (int k = 0; k < 7; ++k) {
            const double a = k * 0.9 + t * 2.0;
            const double r = 100 + 60 * std::fmod(k * 0.37 + t, 1.0);
            const double tw = std::abs(std::sin(t * 9 + k * 1.3));
            Sparkle(c, cx + r * std::cos(a), cy + 0.62 * r * std::sin(a), 9 * tw * grow, kWhiteLight);
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

// A ribbon of cream for a printed name, with folded gold ends.
void NameRibbon(Canvas& c, double cx, double cy, double halfWidth) {
    cairo_t* cr = c.cr();
    // The tails are painted first and tuck 6 under the band, so no gap shows at the join. The
    // point pulled back by 9 cuts a notch into each outer end, and multiplying by side mirrors the
    // shape.
    for (int side = -1; side <= 1; side += 2) {
        const double x0 = cx + side * (halfWidth - 6), x1 = cx + side * (halfWidth + 22);
        cairo_move_to(cr, x0, cy - 10);
        cairo_line_to(cr, x1, cy - 10);
        cairo_line_to(cr, x1 - side * 9, cy + 4);
        cairo_line_to(cr, x1, cy + 18);
        cairo_line_to(cr, x0, cy + 18);
        cairo_close_path(cr);
        c.SetColour(kRuby.Lighter(-0.3));
        cairo_fill(cr);
    }
    // The band is 30 high about cy, while the tails reach from 10 above to 18 below, so they show
    // 3 under the band as if folded behind it.
    c.RoundedRect(cx - halfWidth, cy - 15, halfWidth * 2, 30, 4);
    c.SetVerticalGradient(cy - 15, cy + 15, {Colour{255, 252, 236}, kCream, Colour{236, 216, 160}});
    cairo_fill_preserve(cr);
    c.SetColour(kGoldDeep);
    c.Stroke(2);
}

// 2400010: a winner's plaque drops in and settles; its ribbon waits for the name.
std::vector<Image> WinnerPlaque(FontLibrary& fonts) {
    const int w = 352, h = 400, n = 12;
    // The resting centre of the blank ribbon. With its half width of 78 the band covers x 103 to
    // 259 and y 172.5 to 202.5, which is where a name has to go; moving either value moves that
    // space.
    const double cx = 181, ribbonY = 187.5;
    std::vector<Image> cels;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / (n - 1);
        const double drop = Ease(Clamp01(t * 2));
        // The bounce starts when the drop ends, at t = 0.5, and sine is zero there, so nothing
        // jumps. The factor 1 - t damps it to nothing by the last cel, leaving the ribbon exactly
        // at rest. In cel 7, t is 7/11 and the plaque sits about 2 pixels low.
        const double bounce = t < 0.5 ? 0 : 6 * std::sin((t - 0.5) * 14) * (1 - t);
        // One offset moves the whole plaque. It is added to the y values of the shield, star,
        // title, ribbon and sparkles, so a new part needs it too or it will hang still while the
        // rest drops.
        const double dy = (1 - drop) * -140 + bounce;
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        SoftGlow(c, cx, 120 + dy, 150, Colour{255, 210, 90}, 0.35 * drop);
        Rays(c, cx, 110 + dy, 170, 12, t * 0.5, kGold, 0.25 * drop);
        // The shield.
        cairo_move_to(cr, cx - 92, 40 + dy);
        cairo_line_to(cr, cx + 92, 40 + dy);
        cairo_curve_to(cr, cx + 92, 120 + dy, cx + 60, 160 + dy, cx, 176 + dy);
        cairo_curve_to(cr, cx - 60, 160 + dy, cx - 92, 120 + dy, cx - 92, 40 + dy);
        cairo_close_path(cr);
        c.SetVerticalGradient(40 + dy, 176 + dy, {Colour{60, 20, 110}, Colour{28, 8, 60}});
        // The same outline serves for the fill and then the gold border.
        cairo_fill_preserve(cr);
        c.SetHorizontalGradient(cx - 92, cx + 92, {kGoldDeep, Colour{255, 240, 160}, kGold, kGoldDeep});
        c.Stroke(5);
        StarPath(cr, cx, 70 + dy, 18, 8);
        c.SetVerticalGradient(52 + dy, 88 + dy, {Colour{255, 250, 200}, kGold});
        cairo_fill(cr);
        Lettering title{"WINNER", theme::kSerifBold, 30, kCream, kGold, kInk, 2, kGold, 8};
        DrawLettering(c, fonts, title, cx, 118 + dy);
        NameRibbon(c, cx, ribbonY + dy, 78);
        // The glint crosses the shield from upper left to lower right once it has landed, from t =
        // 0.45 to about 0.9. The strict comparisons below skip the clamped ends, so it doesn't sit
        // waiting at the start or linger at the finish.
        const double shine = Clamp01((t - 0.45) * 2.2);
        if (shine > 0 && shine < 1) Sparkle(c, cx - 90 + 180 * shine, 60 + dy + 70 * shine, 12, kWhiteLight);
        for (int k = 0; k < 5; ++k) {
            const double tw = std::abs(std::sin(t * 7 + k * 2.1)) * drop;
            Sparkle(c, cx + std::cos(k * 1.3) * 130, 90 + std::sin(k * 2.3) * 70 + dy, 8 * tw, kGold);
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

// A gold cup standing on a base whose plate takes the name.
void Trophy(Canvas& c, FontLibrary& fonts, double cx, double shine, double twinkle) {
    cairo_t* cr = c.cr();
    const Colour light{255, 246, 190};
    // Handles.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 62, 92);
        cairo_curve_to(cr, cx + side * 118, 92, cx + side * 112, 170, cx + side * 40, 196);
        c.SetHorizontalGradient(cx - 110, cx + 110, {kGoldDeep, light, kGoldDeep});
        c.Stroke(11);
    }
    // Bowl.
    cairo_move_to(cr, cx - 78, 70);
    cairo_line_to(cr, cx + 78, 70);
    cairo_curve_to(cr, cx + 78, 170, cx + 40, 220, cx, 222);
    cairo_curve_to(cr, cx - 40, 220, cx - 78, 170, cx - 78, 70);
    cairo_close_path(cr);
    c.SetHorizontalGradient(cx - 78, cx + 78, {kGoldDeep, light, kGold, kGoldDeep});
    cairo_fill(cr);
    // A dark ellipse over the bowl's straight upper edge reads as the open mouth.
    EllipsePath(cr, cx, 70, 78, 12);
    c.SetVerticalGradient(58, 82, {Colour{120, 70, 0}, kGoldDeep});
    cairo_fill(cr);
    // Stem and base.
    cairo_rectangle(cr, cx - 12, 220, 24, 40);
    c.SetHorizontalGradient(cx - 12, cx + 12, {kGoldDeep, light, kGoldDeep});
    cairo_fill(cr);
    EllipsePath(cr, cx, 262, 44, 10);
    c.SetHorizontalGradient(cx - 44, cx + 44, {kGoldDeep, light, kGoldDeep});
    cairo_fill(cr);
    c.RoundedRect(cx - 98, 270, 196, 92, 8);
    c.SetVerticalGradient(270, 362, {Colour{70, 30, 20}, Colour{30, 10, 8}});
    cairo_fill(cr);
    // The blank plate for the name, 152 by 30. Like the plaque's ribbon, its position matters to
    // whatever is set over it: for cx 142 it covers x 66 to 218 and y 318 to 348.
    c.RoundedRect(cx - 76, 318, 152, 30, 4);
    c.SetVerticalGradient(318, 348, {light, kGold, kGoldDeep});
    cairo_fill(cr);
    Lettering top{"CHAMPION", theme::kSerifBold, 16, kCream, kGold, kInk, 1, kGold, 0};
    DrawLettering(c, fonts, top, cx, 294);
    StarPath(cr, cx, 140, 26, 11);
    c.SetColour(Colour{255, 252, 220, 230});
    cairo_fill(cr);
    // A shine sweeping across the bowl.
    cairo_save(cr);
    cairo_move_to(cr, cx - 78, 70);
    cairo_line_to(cr, cx + 78, 70);
    cairo_curve_to(cr, cx + 78, 170, cx + 40, 220, cx, 222);
    cairo_curve_to(cr, cx - 40, 220, cx - 78, 170, cx - 78, 70);
    cairo_clip(cr);
    // At shine 0 the slanted band lies wholly left of the bowl and at 1 wholly right of it, so the
    // jump back to the start of a loop can't be seen.
    const double sx = cx - 120 + 240 * shine;
    cairo_move_to(cr, sx, 60);
    cairo_line_to(cr, sx + 22, 60);
    cairo_line_to(cr, sx - 28, 230);
    cairo_line_to(cr, sx - 50, 230);
    cairo_close_path(cr);
    c.SetColour(Colour{255, 255, 255, 120});
    cairo_fill(cr);
    cairo_restore(cr);
    for (int k = 0; k < 4; ++k)
        Sparkle(c, cx + std::cos(k * 1.7 + 0.4) * 100, 70 + k * 48, 10 * std::abs(std::sin(twinkle + k * 1.1)),
                kWhiteLight);
}

// 2400013: the trophy loops its shine and twinkles while the name shows.
std::vector<Image> TrophyLoop(FontLibrary& fonts) {
    const int w = 278, h = 400, n = 8;
    std::vector<Image> cels;
    // Phases here are i / n and not i / (n - 1), because a ninth cel would be the same as the
    // first; ending on it would make the loop hesitate.
    for (int i = 0; i < n; ++i) {
        Canvas c(w, h);
        SoftGlow(c, 142, 160, 140, Colour{255, 220, 120}, 0.4);
        // Over the loop the rays turn by one fourteenth of a circle. With 14 rays that brings each
        // one to where its neighbour began, so the turning has no visible seam.
        Rays(c, 142, 150, 150, 14, i * (2 * M_PI / 14) / n, kGold, 0.2);
        // The twinkle phase covers half a circle in one loop, which is enough because the sparkles
        // use the absolute value of a sine, and that repeats every half circle.
        Trophy(c, fonts, 142, static_cast<double>(i) / n, i * M_PI / n);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// A marquee board with bulbs round its edge; `chase` picks the lit bulbs.
void Marquee(Canvas& c, FontLibrary& fonts, double x, double y, double w, double h, int chase, double glow) {
    cairo_t* cr = c.cr();
    c.RoundedRect(x, y, w, h, 18);
    c.SetVerticalGradient(y, y + h, {Colour{150, 10, 40}, Colour{70, 0, 24}});
    cairo_fill_preserve(cr);
    c.SetHorizontalGradient(x, x + w, {kGoldDeep, Colour{255, 240, 160}, kGold, kGoldDeep});
    c.Stroke(6);
    const int across = 22, down = 5;
    int k = 0;
    // The counter k is captured by reference and goes up with each bulb drawn, so the lit pattern
    // carries on from one side of the board to the next. Every third bulb is lit: chase 0 lights
    // bulbs 0, 3, 6, and chase 1 lights 2, 5, 8, so the lights step back by one bulb per cel.
    auto bulb = [&](double bx, double by) {
        const bool lit = (k++ + chase) % 3 == 0;
        if (lit) SoftGlow(c, bx, by, 11, Colour{255, 230, 120}, 0.8);
        cairo_arc(cr, bx, by, 4.5, 0, 2 * M_PI);
        c.SetColour(lit ? Colour{255, 252, 220} : Colour{140, 100, 40});
        cairo_fill(cr);
    };
    // These four loops go clockwise: top, right, bottom, left. Their order and directions matter,
    // as the counter in bulb relies on neighbours being drawn one after another. The side loops
    // start at 1 and stop short of down so they don't draw a second bulb at the corner heights,
    // giving 22 + 4 + 22 + 4 = 52.
    for (int i = 0; i < across; ++i) bulb(x + 16 + (w - 32) * i / (across - 1), y + 12);
    for (int j = 1; j < down; ++j) bulb(x + w - 12, y + 12 + (h - 24) * j / down);
    for (int i = across - 1; i >= 0; --i) bulb(x + 16 + (w - 32) * i / (across - 1), y + h - 12);
    for (int j = down - 1; j >= 1; --j) bulb(x + 12, y + 12 + (h - 24) * j / down);
    Lettering word{"JACKPOT!", theme::kSansBold, 64, Colour{255, 255, 230}, kGold, kInk, 4, kGold,
                   static_cast<int>(6 + 8 * glow)};
    DrawLettering(c, fonts, word, x + w / 2, y + h / 2);
}

// 2400014: the marquee swings up into place, then its bulbs chase.
std::vector<Image> MarqueeBoard(FontLibrary& fonts) {
    const int w = 640, h = 266, n = 14;
    std::vector<Image> cels;
    for (int i = 0; i < n; ++i) {
        Canvas c(w, h);
        // The entrance is finished by cel 4.
        const double in = Ease(Clamp01(i / 4.0));
        // Cel 4 alone gets an extra 0.05, a small overshoot to 1.05 before the board rests at full
        // size from cel 5 on.
        const double scale = 0.3 + 0.7 * in + (i == 4 ? 0.05 : 0);
        cairo_t* cr = c.cr();
        cairo_save(cr);
        // Moving to the centre, scaling and moving back makes the board grow about its middle
        // instead of from the upper left corner.
        cairo_translate(cr, w / 2.0, h / 2.0);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -w / 2.0, -h / 2.0);
        SoftGlow(c, w / 2.0, h / 2.0, 240, Colour{255, 180, 60}, 0.3 * in);
        Marquee(c, fonts, 70, 58, 500, 150, i, std::abs(std::sin(i * 0.9)));
        cairo_restore(cr);
        // The coins come after the restore, so they fall at full size whatever the board's scale.
        // One fall takes 6 cels from y 20 to 246, and 0.31 per coin staggers them: coin 0 is
        // halfway, at y 133, in cel 3.
        for (int k = 0; k < 10; ++k) {
            const double phase = std::fmod(i / 6.0 + k * 0.31, 1.0);
            const double cx = 40 + k * 62, cy = 20 + 226 * phase;
            Coin(c, cx, cy, 11, std::cos(i * 0.8 + k));
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

// 2400003: the room darkens round two searchlights, behind the fireworks.
std::vector<Image> NightBackdrop() {
    Canvas c(kSceneW, kSceneH);
    cairo_t* cr = c.cr();
    // The darkness is translucent, going from alpha 0.25 in the middle to 0.78 at the outer
    // circle, so the room stays visible and the centre is clearest. The raw cairo calls take
    // colour values from 0 to 1, unlike the 0 to 255 of Colour.
    cairo_pattern_t* p = cairo_pattern_create_radial(320, 200, 60, 320, 240, 420);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.02, 0.02, 0.10, 0.25);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.02, 0.01, 0.08, 0.78);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // Each beam starts 16 wide at the bottom and is 120 wide at the top. The left one starts at x
    // 60 and aims at 360, the right one starts at 580 and aims at 280, so they cross. Alpha falls
    // from 70 to 10 on the way up.
    for (int side = -1; side <= 1; side += 2) {
        const double bx = 320 + side * 260;
        cairo_move_to(cr, bx - 8, 480);
        cairo_line_to(cr, 320 - side * 40 - 60, 0);
        cairo_line_to(cr, 320 - side * 40 + 60, 0);
        cairo_line_to(cr, bx + 8, 480);
        cairo_close_path(cr);
        c.SetVerticalGradient(0, 480, {Colour{200, 220, 255, 10}, Colour{220, 230, 255, 70}});
        cairo_fill(cr);
    }
    std::vector<Image> cels;
    cels.push_back(c.ToImage());
    return cels;
}

// One burst of a firework at `age` 0..1 (0 the bang).
void Burst(Canvas& c, double cx, double cy, double radius, double age, const Colour& colour, int seed) {
    // Callers may pass ages from before the bang or after the last spark; this turns them into
    // nothing drawn. Fireworks depends on it, as it calls here for every rocket in every cel.
    if (age < 0 || age > 1) return;
    // The ring has stopped growing by age 0.625, while the fading only begins at 0.55 and ends at
    // 1, so the burst hangs at nearly full size as it dies. Droop grows with the square of age, up
    // to 30 pixels, like a slow fall.
    const double r = radius * Ease(Clamp01(age * 1.6));
    const double fade = 1 - Clamp01((age - 0.55) / 0.45);
    const double droop = 30 * age * age;
    // A flash for the first quarter only; its strength, 0.8 at the bang, reaches zero just as the
    // condition stops holding.
    if (age < 0.25) SoftGlow(c, cx, cy, radius * 0.9, Mix(colour, kWhiteLight, 0.6), 0.8 * (1 - age * 4));
    cairo_t* cr = c.cr();
    const int sparks = 22;
    for (int k = 0; k < sparks; ++k) {
        // The seed is added as an angle in radians, so bursts with different seeds have their
        // spokes turned differently.
        const double a = 2 * M_PI * k / sparks + seed;
        const double ex = cx + r * std::cos(a), ey = cy + r * std::sin(a) + droop;
        // The trail's inner end, at 55 percent of the radius, takes half the droop, which makes
        // the spokes bend downward as they age.
        const double sx = cx + r * 0.55 * std::cos(a), sy = cy + r * 0.55 * std::sin(a) + droop * 0.5;
        cairo_pattern_t* trail = cairo_pattern_create_linear(sx, sy, ex, ey);
        // Both stops have the same colour and differ in alpha alone, so the trail fades in from
        // nothing at the inner end to the spark.
        cairo_pattern_add_color_stop_rgba(trail, 0, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, 0);
        cairo_pattern_add_color_stop_rgba(trail, 1, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, fade);
        cairo_set_source(cr, trail);
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, ex, ey);
        c.Stroke(2.5);
        // Made once per spark and released once per spark; the context holds its own reference
        // while it is the source.
        cairo_pattern_destroy(trail);
        Sparkle(c, ex, ey, 4 + 2 * ((k + seed) % 3), colour, fade);
    }
}

// 2400004: three rockets climb and burst, and the title blooms between them.
std::vector<Image> Fireworks(FontLibrary& fonts) {
    const int n = 22;
    // x and y are where the rocket bursts, and start is the cel in which it leaves the ground. The
    // start value also serves as the seed of its burst.
    struct Rocket {
        double x, y, start;
        Colour colour;
    };
    const Rocket rockets[] = {{170, 150, 0, kMagenta}, {470, 130, 3, kCyan}, {320, 95, 6, kGold},
                              {250, 250, 9, kLime}, {420, 260, 11, kViolet}};
    std::vector<Image> cels;
    for (int i = 0; i < n; ++i) {
        Canvas c(kSceneW, kSceneH);
        for (const Rocket& r : rockets) {
            // A climb takes 3 cels and the burst's age counts from start + 3, so the bang falls in
            // the very cel where the climb stops. The rocket with start 3 climbs in cels 3 to 5,
            // bursts in cel 6 and has faded by cel 15.
            const double climb = (i - r.start) / 3.0;
            if (climb >= 0 && climb < 1) {
                // From the floor at y 480 up to the burst height, with the easing shaping the
                // speed.
                const double y = 480 - (480 - r.y) * Ease(climb);
                SoftGlow(c, r.x, y, 10, r.colour, 0.9);
                cairo_move_to(c.cr(), r.x, y);
                cairo_line_to(c.cr(), r.x + 2, y + 40);
                c.SetColour(Colour{255, 220, 160, 140});
                c.Stroke(2);
            }
            Burst(c, r.x, r.y, 95, (i - r.start - 3) / 9.0, r.colour, static_cast<int>(r.start));
        }
        // Zero until cel 12 and full from cel 17, where the title also gets a single 0.06 jump in
        // size. The same value drives its growth, its last drawing argument and the size of the
        // sparkles, so they arrive together.
        const double title = Clamp01((i - 12) / 5.0);
        if (title > 0) {
            Lettering word{"WINNER!", theme::kSansBold, 72, Colour{255, 255, 240}, kGold, kInk, 4, kMagenta, 14};
            DrawLettering(c, fonts, word, 320, 240, 0.6 + 0.4 * Ease(title) + (i == 17 ? 0.06 : 0), title);
            for (int k = 0; k < 6; ++k)
                Sparkle(c, 170 + k * 60, 190 + (k % 2) * 100, 10 * title * std::abs(std::sin(i * 0.7 + k)),
                        kWhiteLight);
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

// 2400005: coins spout from the bottom of the room and rain back down.
std::vector<Image> CoinFountain() {
    const int n = 16, coins = 46;
    std::vector<Image> cels;
    for (int i = 0; i < n; ++i) {
        Canvas c(kSceneW, kSceneH);
        // The generator is made anew with a fixed seed in each cel, so coin k gets the same
        // launch, speed and spin every time and moves along one path. Made outside the loop, it
        // would scatter the coins afresh in each cel.
        Scatter s(515);
        SoftGlow(c, 320, 480, 150, Colour{255, 200, 80}, 0.5);
        for (int k = 0; k < coins; ++k) {
            // These draws have to stay ahead of the two continue statements. Skipping them for a
            // coin that isn't visible would shift the numbers for the coins after it and make them
            // jump.
            const double launch = s.Range(0, 7), vx = s.Range(-95, 95), vy = s.Range(420, 560);
            const double spin = s.Range(0, 6.3);
            const double t = (i - launch) / 10.0;
            if (t < 0) continue;
            // A thrown path: the coin is back at y 490 when t equals vy / 520, between about 0.81
            // and 1.08. Its highest point is vy squared over 2080 above the start, so peaks lie
            // between y 405 and 339.
            const double x = 320 + vx * t * 2.2, y = 490 - vy * t + 520 * t * t;
            // Drops coins that have fallen past the bottom of the scene.
            if (y > 500) continue;
            Coin(c, x, y, 12, std::cos(spin + i * 0.9));
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

// 2400006: the jackpot title slams in over the coins and stays.
std::vector<Image> JackpotTitle(FontLibrary& fonts) {
    // One entry per cel; the loop takes its length from this table, so adding an entry adds a cel.
    // The title shrinks from three times its size, goes slightly under at 0.92, and rocks back to
    // 1.
    const double scales[] = {3.0, 2.2, 1.5, 1.05, 0.92, 1.04, 0.98, 1.0};
    std::vector<Image> cels;
    for (size_t i = 0; i < sizeof scales / sizeof scales[0]; ++i) {
        Canvas c(kSceneW, kSceneH);
        // The glow and rays wait for the title: 0 through cel 2, then 1/3, 2/3 and 1 by cel 5. The
        // cast comes before the subtraction because i is unsigned, and i - 2 would wrap to a huge
        // value in the first two cels.
        const double settle = Clamp01((static_cast<double>(i) - 2) / 3);
        SoftGlow(c, 320, 200, 200, Colour{255, 200, 90}, 0.45 * settle);
        Rays(c, 320, 200, 210, 18, i * 0.05, kGold, 0.2 * settle);
        Lettering word{"JACKPOT!", theme::kSansBold, 80, Colour{255, 255, 230}, kGold, kRuby.Lighter(-0.4), 5,
                       kGold, 16};
        // The last argument climbs 0.35, 0.6, 0.85 and is capped at 1 from cel 3.
        DrawLettering(c, fonts, word, 320, 200, scales[i], std::min(1.0, 0.35 + i * 0.25));
        // Sparkles appear in the final cel alone, once the title is still.
        if (i + 1 == sizeof scales / sizeof scales[0])
            for (int k = 0; k < 5; ++k) Sparkle(c, 160 + k * 80, 150 + (k % 2) * 95, 11, kWhiteLight);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// A party cannon in a lower corner, aimed up and in.
void Cannon(Canvas& c, double x, double y, int side, double recoil) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // For the right-hand cannon side is 1, and the negative angle tips its barrel to the left,
    // toward the middle; the left one mirrors it.
    cairo_rotate(cr, side * -0.75);
    // Applied after the rotation, so the kick of up to 8 pixels goes back along the barrel and not
    // straight down.
    cairo_translate(cr, 0, recoil * 8);
    c.RoundedRect(-16, -70, 32, 80, 6);
    c.SetHorizontalGradient(-16, 16, {Colour{20, 30, 120}, Colour{90, 120, 255}, Colour{20, 30, 120}});
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) {
        cairo_rectangle(cr, -16, -60 + k * 24, 32, 7);
        c.SetColour(k % 2 ? kGold : kRuby);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// 2400008: two cannons blast confetti from the corners under a bright title.
std::vector<Image> ConfettiBlast(FontLibrary& fonts) {
    const int n = 20;
    std::vector<Image> cels;
    for (int i = 0; i < n; ++i) {
        Canvas c(kSceneW, kSceneH);
        const double t = i / 19.0;
        for (int side = -1; side <= 1; side += 2) {
            const double ox = 320 + side * 290, oy = 446;
            // The spray reaches its full distance at t = 0.4, about cel 8; after that only the
            // falling term changes the pieces' places.
            const double spread = Ease(Clamp01(t * 2.5));
            // As with the coins, a fresh generator with a fixed seed per side and cel keeps each
            // piece on its own path, while the two sides get different sprays.
            Scatter s(side > 0 ? 81 : 82);
            for (int k = 0; k < 70; ++k) {
                // The angle is measured up from the horizontal, and subtracting side times the
                // distance sends the pieces inward from either corner. Faster pieces also fall
                // further, as the drop is scaled by v.
                const double a = s.Range(0.45, 1.2), v = s.Range(0.45, 1.0);
                const double d = 520 * v * spread;
                const double x = ox - side * d * std::cos(a);
                const double y = oy - d * std::sin(a) + 260 * t * t * v;
                // One piece at a time in an 8 by 8 box about its computed position. Its seed
                // depends on k and side but not on the cel, so it stays the same piece throughout,
                // and the two sides never share a seed. The lowest seed is 39, so the cast to
                // unsigned is harmless.
                Confetti(c, x - 4, y - 4, 8, 8, 1, static_cast<unsigned>(k * 7 + side + 40), i * 0.8);
            }
            // Drawn over the confetti so the pieces seem to leave the muzzle. The recoil goes 1,
            // 2/3, 1/3 and is gone by cel 3, and the flash fades over cels 0 to 3.
            Cannon(c, ox, oy + 10, side, i < 3 ? 1.0 - i / 3.0 : 0);
            if (i < 4) SoftGlow(c, ox - side * 40, oy - 50, 60, kGold, 0.8 * (1 - i / 4.0));
        }
        // The title holds back until cel 2 and is full size at cel 6, where the extra 0.06 gives
        // it a one-cel pop.
        const double title = Ease(Clamp01((i - 2) / 4.0));
        Lettering word{"YOU WIN!", theme::kSansBold, 70, Colour{255, 255, 255}, kCyan, Colour{20, 10, 70}, 4,
                       kMagenta, 14};
        DrawLettering(c, fonts, word, 320, 190, 0.5 + 0.5 * title + (i == 6 ? 0.06 : 0), title);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// Links each animation to its sprite id. Some of these pieces are layers of one scene, such as the
// night backdrop with the fireworks, or the coin fountain with the jackpot title, and are still
// added as separate sprites.
void AddAll(Pack& pack, FontLibrary& fonts) {
    AddPlacedSprite(pack, 2400015, StarBurst(fonts));
    AddPlacedSprite(pack, 2400010, WinnerPlaque(fonts));
    AddPlacedSprite(pack, 2400014, MarqueeBoard(fonts));
    AddPlacedSprite(pack, 2400013, TrophyLoop(fonts));
    AddPlacedSprite(pack, 2400003, NightBackdrop());
    AddPlacedSprite(pack, 2400004, Fireworks(fonts));
    AddPlacedSprite(pack, 2400005, CoinFountain());
    AddPlacedSprite(pack, 2400006, JackpotTitle(fonts));
    AddPlacedSprite(pack, 2400008, ConfettiBlast(fonts));
}

}  // namespace winart::generic

// The global name that other code calls; it only forwards to the namespace above.
void AddWinAnimGenericViews(Pack& pack, FontLibrary& fonts) { winart::generic::AddAll(pack, fonts); }
