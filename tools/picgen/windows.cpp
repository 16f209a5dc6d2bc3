// Pictures of the program's own windows: the login background with the game's title, the
// character creation window, the about picture and the picture buttons. They are JPEG files, so
// every pixel is opaque.
#include <cmath>

#include "fixed.h"
#include "paint.h"

namespace picgen {

namespace {

// Shared by the frame, the sword and the emblems, so the gold parts match across the windows.
const Rgb kGold = hex(0xF2C84C), kGoldDeep = hex(0xA86E10), kInk = hex(0x2A1404);

// A skyline of both cities against the evening sky: domes, towers and spires.
void skyline(cairo_t* cr, double w, double base, double scale, Rgb c) {
    // The city is one closed outline: each building climbs from the base line, draws its roof from
    // left to right and drops back to the base. A single fill at the end then paints it all in one
    // colour.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, base);
    double x = 0;
    int k = 0;
    while (x < w) {
        // Before scaling, widths run from 30 to just under 80 and heights from 40 to just under
        // 130. The uneven look comes from k alone: k = 1 gives 67.7 by 93.3, k = 2 gives 55.4 by
        // 56.6.
        double bw = (30 + std::fmod(k * 37.7, 50)) * scale;
        double bh = (40 + std::fmod(k * 53.3, 90)) * scale;
        cairo_line_to(cr, x, base - bh);
        // Each roof must end at (x + bw, base - bh), because the line after the switch drops
        // straight down from there. Remainders 1 and 4 get a flat roof.
        switch (k % 5) {
            case 0:  // dome
                cairo_curve_to(cr, x, base - bh - bw * 0.7, x + bw * 0.45, base - bh - bw * 0.7,
                               x + bw / 2, base - bh - bw * 0.95);
                cairo_curve_to(cr, x + bw * 0.55, base - bh - bw * 0.7, x + bw,
                               base - bh - bw * 0.7, x + bw, base - bh);
                break;
            case 2:  // spire
                cairo_line_to(cr, x + bw * 0.2, base - bh);
                cairo_line_to(cr, x + bw * 0.5, base - bh - bw * 2.2);
                cairo_line_to(cr, x + bw * 0.8, base - bh);
                cairo_line_to(cr, x + bw, base - bh);
                break;
            case 3:  // battlements
                // Four teeth, each as wide as the gap after it: both take an eighth of the
                // building. The last gap ends at x + bw.
                for (int i = 0; i < 4; ++i) {
                    double mx = x + i * bw / 4;
                    cairo_line_to(cr, mx, base - bh - 8 * scale);
                    cairo_line_to(cr, mx + bw / 8, base - bh - 8 * scale);
                    cairo_line_to(cr, mx + bw / 8, base - bh);
                    cairo_line_to(cr, mx + bw / 4, base - bh);
                }
                break;
            default:
                cairo_line_to(cr, x + bw, base - bh);
                break;
        }
        cairo_line_to(cr, x + bw, base);
        x += bw + 4 * scale;
        ++k;
    }
    // The last building may reach past w, so the outline comes back along the base before it
    // closes.
    cairo_line_to(cr, w, base);
    cairo_close_path(cr);
    fill_flat(cr, c);
    cairo_new_path(cr);
}

void stars(cairo_t* cr, double w, double h, int n) {
    for (int i = 0; i < n; ++i) {
        // Even and odd indexes give x and y separate values from one seed. The power pulls y
        // toward the top, so stars thin out lower down: 0.5 becomes about 0.33.
        double x = hash_unit(0x5EED, i * 2) * w,
               y = std::pow(hash_unit(0x5EED, i * 2 + 1), 1.6) * h;
        double r = 0.6 + hash_unit(0xA11, i) * 1.3;
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        set(cr, {1, 1, 1}, 0.4 + 0.6 * hash_unit(0xB22, i));
        // cairo_fill also clears the path; otherwise the next arc would be joined to this one by a
        // line.
        cairo_fill(cr);
    }
}

// Draws with the tip at the origin and the hilt upward, at negative y. `s` scales the thickness
// and the hilt but not `len`: with len 270 and s 1 the pommel's top is 363 above the tip.
void big_sword(cairo_t* cr, double cx, double tip_y, double len, double s) {
    cairo_save(cr);
    cairo_translate(cr, cx, tip_y);
    double hw = 13 * s;
    cairo_new_path(cr);
    // The blade narrows slightly down to 3 * hw above the tip, then runs to a point: the last 39
    // units when s is 1.
    poly(cr, {-hw, -len, hw, -len, hw * 0.9, -hw * 3, 0, 0, -hw * 0.9, -hw * 3});
    fill_linear(cr, -hw, 0, hw, 0,
                {{0, hex(0x3A4250)},
                 {0.4, hex(0xC8D0DC)},
                 {0.5, hex(0xFFFFFF)},
                 {0.6, hex(0x9AA4B4)},
                 {1, hex(0x2A303A)}});
    // The fill leaves the path in place, so the stroke outlines the same shape. cairo_new_path
    // then drops it, or the next shape would be added to it; the other shapes here follow the same
    // pattern.
    stroke(cr, hex(0x101418), 2 * s);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -len);
    cairo_line_to(cr, 0, -hw * 4);
    set(cr, hex(0x4A5462), 0.9);
    cairo_set_line_width(cr, 3 * s);
    cairo_stroke(cr);
    // Guard, grip and pommel.
    rounded_rect(cr, -hw * 5, -len - 14 * s, hw * 10, 14 * s, 6 * s);
    fill_linear(cr, 0, -len - 14 * s, 0, -len, {{0, hex(0xFFF0B0)}, {0.5, kGold}, {1, kGoldDeep}});
    stroke(cr, kInk, 2 * s);
    cairo_new_path(cr);
    // The grip spans 14 to 70 above the blade's end (times s), so it starts at the guard's top
    // edge. The pommel, drawn later, reaches down to 67 and covers the joint.
    rounded_rect(cr, -hw * 0.6, -len - 70 * s, hw * 1.2, 56 * s, 4 * s);
    fill_linear(cr, -hw * 0.6, 0, hw * 0.6, 0, {{0, hex(0x7A3A1A)}, {1, hex(0x2A1006)}});
    stroke(cr, kInk, 1.5 * s);
    cairo_new_path(cr);
    cairo_arc(cr, 0, -len - 80 * s, 13 * s, 0, 2 * M_PI);
    fill_radial2(cr, -4 * s, -len - 84 * s, 0, 0, -len - 80 * s, 13 * s,
                 {{0, hex(0xFFF0B0)}, {0.6, kGold}, {1, kGoldDeep}});
    stroke(cr, kInk, 2 * s);
    cairo_new_path(cr);
    // The gems come last, to lie on top of the pommel and the middle of the guard.
    gem(cr, 0, -len - 80 * s, 6 * s, hex(0xD01020));
    gem(cr, 0, -len - 7 * s, 5 * s, hex(0x2050D0));
    cairo_restore(cr);
}

void frame(cairo_t* cr, double w, double h, double t) {
    // Cairo centres a stroke on its path, so an inset of t / 2 makes the band cover exactly 0 to t
    // from the edge. The thin line's centre is at t + 1.5: for t = 6 it fills the pixel from 7 to
    // 8.
    cairo_rectangle(cr, t / 2, t / 2, w - t, h - t);
    set(cr, kGoldDeep);
    cairo_set_line_width(cr, t);
    cairo_stroke(cr);
    cairo_rectangle(cr, t + 1.5, t + 1.5, w - 2 * t - 3, h - 2 * t - 3);
    set(cr, kGold, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Evening sky: night above, the afterglow of the sunset low down, stars and two moons.
void evening_sky(cairo_t* cr, double W, double H, double horizon) {
    // Covers the whole canvas though the gradient ends at the horizon; road_with_banners later
    // paints over the part below.
    cairo_rectangle(cr, 0, 0, W, H);
    fill_linear(cr, 0, 0, 0, horizon,
                {{0, hex(0x0A0C24)},
                 {0.35, hex(0x2A1E54)},
                 {0.7, hex(0x8A2E4A)},
                 {0.9, hex(0xE0682A)},
                 {1, hex(0xFFB040)}});
    cairo_new_path(cr);
    stars(cr, W, horizon * 0.6, 160);
    double mx = W * 0.9, my = H * 0.1;
    cairo_arc(cr, mx, my, 34, 0, 2 * M_PI);
    fill_radial2(cr, mx - 10, my - 10, 2, mx, my, 34,
                 {{0, hex(0xFFFFF0)}, {0.7, hex(0xE8E0C8)}, {1, hex(0xB8B098)}});
    cairo_new_path(cr);
    // A night-coloured disc, shifted up and right, dims part of the large moon and leaves its
    // lower left bright as a crescent.
    cairo_arc(cr, mx + 14, my - 7, 30, 0, 2 * M_PI);
    fill_flat(cr, hex(0x14122E), 0.6);
    cairo_new_path(cr);
    cairo_arc(cr, W * 0.08, H * 0.3, 12, 0, 2 * M_PI);
    fill_radial(cr, W * 0.08, H * 0.3, 0, 12, {{0, hex(0xFFE8D0)}, {1, hex(0xC89880)}});
    cairo_new_path(cr);
}

// The setting sun behind the city, the mountains and the city along the horizon.
void sunset_city(cairo_t* cr, double W, double horizon) {
    // The glow fades to zero alpha exactly at its radius of 300, so no rim shows. The sun's disc
    // is drawn over it and reaches 48 below the horizon, where the mountains and then the ground
    // hide it.
    cairo_arc(cr, W / 2, horizon - 20, 300, 0, 2 * M_PI);
    fill_radial(cr, W / 2, horizon - 20, 30, 300,
                {{0, hex(0xFFE080), 0.95}, {0.35, hex(0xFF8030), 0.45}, {1, hex(0xFF6020), 0}});
    cairo_new_path(cr);
    cairo_arc(cr, W / 2, horizon - 30, 78, 0, 2 * M_PI);
    fill_radial(cr, W / 2, horizon - 30, 0, 78,
                {{0, hex(0xFFFBE0)}, {0.7, hex(0xFFD060)}, {1, hex(0xFF9A30)}});
    cairo_new_path(cr);
    cairo_move_to(cr, 0, horizon);
    // The two waves add up to at most 58, so the ridge stays 2 to 118 above the horizon: it never
    // dips below it and fits inside the gradient, which starts at 120.
    for (double x = 0; x <= W; x += 16)
        cairo_line_to(cr, x,
                      horizon - 60 - 40 * std::sin(x * 0.006 + 0.5) - 18 * std::sin(x * 0.021));
    cairo_line_to(cr, W, horizon);
    cairo_close_path(cr);
    fill_linear(cr, 0, horizon - 120, 0, horizon,
                {{0, hex(0x5A3A6A), 0.9}, {1, hex(0x8A4A5A), 0.9}});
    cairo_new_path(cr);
    // The base lies 4 below the horizon, so the ground drawn afterwards covers the buildings'
    // feet.
    skyline(cr, W, horizon + 4, 0.75, hex(0x2A1834));
    for (int i = 0; i < 70; ++i) {
        // The lowest light starts 6 above the horizon and is 4 high, so the ground does not cut
        // it.
        double x = hash_unit(0xC17, i) * W, y = horizon - 6 - hash_unit(0xC18, i) * 40;
        cairo_rectangle(cr, x, y, 3, 4);
        fill_flat(cr, hex(0xFFD070), 0.85);
        cairo_new_path(cr);
    }
}

// The plain with a road toward the city gate, banners on poles along it.
void road_with_banners(cairo_t* cr, double W, double H, double horizon) {
    // Must come after the sky and the city, since it hides what they left below the horizon.
    cairo_rectangle(cr, 0, horizon, W, H - horizon);
    fill_linear(cr, 0, horizon, 0, H, {{0, hex(0x4A2A34)}, {1, hex(0x0C0810)}});
    cairo_new_path(cr);
    // The road widens from 28 at the horizon to 520 at the bottom edge, which gives the depth.
    cairo_move_to(cr, W / 2 - 14, horizon + 2);
    cairo_line_to(cr, W / 2 + 14, horizon + 2);
    cairo_line_to(cr, W / 2 + 260, H);
    cairo_line_to(cr, W / 2 - 260, H);
    cairo_close_path(cr);
    fill_linear(cr, 0, horizon, 0, H, {{0, hex(0xB8704A), 0.7}, {1, hex(0x3A2018), 0.6}});
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        // Squaring t crowds the far banners together and spreads the near ones. From the first
        // pair to the last, t goes from 0.25 to 0.91, the distance from the middle from about 49
        // to 278 and the pole from about 39 to 154. Drawing far to near lets nearer banners
        // overlap farther ones.
        double t = 0.25 + i * 0.22, y = horizon + (H - horizon) * t * t + 10, ph = 30 + 150 * t * t;
        for (double side : {-1.0, 1.0}) {
            double x = W / 2 + side * (30 + 300 * t * t);
            cairo_rectangle(cr, x - 1.5 * (0.4 + t), y - ph, 3 * (0.4 + t), ph);
            fill_flat(cr, hex(0x140A0C));
            cairo_new_path(cr);
            double bw = ph * 0.28;
            // `side` mirrors the cloth so that it hangs away from the road. Its lower edge rises
            // in the middle by a tenth of the pole's height, making a swallowtail.
            poly(cr, {x, y - ph, x + side * bw, y - ph, x + side * bw, y - ph * 0.55,
                      x + side * bw * 0.5, y - ph * 0.65, x, y - ph * 0.55});
            fill_linear(cr, x, 0, x + side * bw, 0, {{0, hex(0xC02020)}, {1, hex(0x5A0808)}});
            stroke(cr, hex(0x200404), 1);
            cairo_new_path(cr);
        }
    }
}

// The sword in the stone in front.
void sword_in_stone(cairo_t* cr, double W, double H) {
    double rock_y = H * 0.9;
    // The sword goes first so that the rock covers its tip: at the centre the rock's top is about
    // 36 above rock_y and the tip only 12, leaving some 24 units buried.
    big_sword(cr, W / 2, rock_y - 12, 270, 1.0);
    poly(cr, {W / 2 - 150, H, W / 2 - 120, rock_y - 10, W / 2 - 60, rock_y - 40, W / 2 - 10,
              rock_y - 34, W / 2 + 40, rock_y - 46, W / 2 + 110, rock_y - 16, W / 2 + 160, H});
    fill_linear(cr, W / 2 - 150, 0, W / 2 + 160, 0,
                {{0, hex(0x6A5A62)}, {0.45, hex(0x4A3C44)}, {1, hex(0x1A1216)}});
    stroke(cr, hex(0x0A0608), 2);
    cairo_new_path(cr);
    // Two separate facets share one path, so one translucent fill shades both.
    poly(cr, {W / 2 - 60, rock_y - 40, W / 2 - 10, rock_y - 34, W / 2 - 30, H});
    poly(cr, {W / 2 + 40, rock_y - 46, W / 2 + 110, rock_y - 16, W / 2 + 60, H});
    fill_flat(cr, hex(0x000000), 0.25);
    cairo_new_path(cr);
}

void login_title(cairo_t* cr, double W, double H) {
    // The font must be set before measuring, because the extents depend on it. The dark halo takes
    // its radius from the measured width, so it follows the title if the text or size changes.
    font(cr, FontKind::SerifBold, 132);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "Ристград", &e);
    cairo_arc(cr, W / 2, H * 0.18, e.width * 0.62, 0, 2 * M_PI);
    fill_radial(cr, W / 2, H * 0.18, 10, e.width * 0.62,
                {{0, hex(0x000000), 0.45}, {1, hex(0x000000), 0}});
    cairo_new_path(cr);
    text_fancy(cr, "Ристград", W / 2, H * 0.18, hex(0xFFF0A8), hex(0xC8861A), hex(0x2A1004), 3, 6);
    font(cr, FontKind::Serif, 24);
    set(cr, hex(0xF4DCA8), 0.95);
    text_centered(cr, "мир двух городов", W / 2, H * 0.18 + 88);
}

// Dark leather with a gold frame and stars in its corners.
void leather_panel(cairo_t* cr, double W, double H) {
    cairo_rectangle(cr, 0, 0, W, H);
    fill_radial2(cr, W * 0.4, H * 0.3, 10, W * 0.5, H * 0.5, W * 0.7,
                 {{0, hex(0x5A2E1A)}, {0.6, hex(0x3A1A0E)}, {1, hex(0x140806)}});
    cairo_new_path(cr);
    // Faint dots of radius 1 to 2.5 give the leather its grain; they come before the frame so that
    // the gold stays unspotted.
    for (int i = 0; i < 400; ++i) {
        double x = hash_unit(0xF00, i) * W, y = hash_unit(0xF01, i) * H;
        cairo_arc(cr, x, y, 1 + hash_unit(0xF02, i) * 1.5, 0, 2 * M_PI);
        set(cr, hex(0x000000), 0.12);
        cairo_fill(cr);
    }
    frame(cr, W, H, 6);
    // Star centres lie 18 in from both edges, inside the frame, whose inner line ends 8 in.
    for (double cx : {18.0, W - 18}) {
        for (double cy : {18.0, H - 18}) {
            star(cr, cx, cy, 7, 2.8, 4);
            fill_flat(cr, kGold);
            stroke(cr, kGoldDeep, 1);
            cairo_new_path(cr);
        }
    }
}

// The emblem of the creation window: crossed swords behind a shield with a helmet, at (0, 0).
void creation_emblem(cairo_t* cr) {
    for (double a : {0.6, -0.6}) {
        // Each sword gets its own save and restore; without them the second rotation would add to
        // the first and the swords would not cross. They come before the shield, which hides the
        // crossing. 0.6 radians is about 34 degrees.
        cairo_save(cr);
        cairo_rotate(cr, a);
        poly(cr, {-4, 60, -4, -62, 0, -72, 4, -62, 4, 60});
        fill_linear(cr, -4, 0, 4, 0, {{0, hex(0xFFFFFF)}, {1, hex(0x5A6470)}});
        stroke(cr, hex(0x101418), 1);
        cairo_new_path(cr);
        cairo_rectangle(cr, -14, 56, 28, 6);
        fill_flat(cr, kGold);
        stroke(cr, kInk, 1);
        cairo_new_path(cr);
        cairo_restore(cr);
    }
    // The right and left curves use mirrored control points; change both together to keep the
    // shield even.
    cairo_move_to(cr, -44, -50);
    cairo_curve_to(cr, -15, -44, 15, -44, 44, -50);
    cairo_curve_to(cr, 46, 0, 26, 40, 0, 62);
    cairo_curve_to(cr, -26, 40, -46, 0, -44, -50);
    cairo_close_path(cr);
    fill_radial2(cr, -15, -25, 4, 0, 0, 70,
                 {{0, hex(0xE0403A)}, {0.6, hex(0x9A1814)}, {1, hex(0x4A0806)}});
    stroke(cr, kGold, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, -20, 20);
    cairo_curve_to(cr, -22, -22, 22, -22, 20, 20);
    cairo_close_path(cr);
    fill_linear(cr, -20, 0, 20, 0, {{0, hex(0x5A6470)}, {0.35, hex(0xFFFFFF)}, {1, hex(0x3A4250)}});
    stroke(cr, hex(0x101418), 1.4);
    cairo_new_path(cr);
    cairo_rectangle(cr, -16, -2, 32, 4);
    fill_flat(cr, hex(0x101010));
    cairo_new_path(cr);
    // The upright bar is painted over the dark slit and splits it into two eye openings, each 14
    // wide.
    cairo_rectangle(cr, -2, -18, 4, 38);
    fill_flat(cr, kGold);
    cairo_new_path(cr);
}

}  // namespace

// Layers go from back to front, each covering the edges of the one before. The horizon is worked
// out once and passed on, so that sky, city and road meet on the same line; the frame comes last,
// over all of them.
void draw_login_window(cairo_t* cr, int w, int h) {
    double W = w, H = h, horizon = H * 0.6;
    evening_sky(cr, W, H, horizon);
    sunset_city(cr, W, horizon);
    road_with_banners(cr, W, H, horizon);
    sword_in_stone(cr, W, H);
    login_title(cr, W, H);
    frame(cr, W, H, 8);
}

void draw_creation_window(cairo_t* cr, int w, int h) {
    double W = w, H = h;
    leather_panel(cr, W, H);
    // The title, the line below it and the inset share the centre W * 0.36: the inset runs from 40
    // to W * 0.72 - 40. The rest of the width is left for the emblem.
    font(cr, FontKind::SerifBold, 44);
    text_fancy(cr, "Регистрация", W * 0.36, 52, hex(0xFFF0A8), hex(0xC8861A), hex(0x140604), 1.6,
               3);
    font(cr, FontKind::Serif, 15);
    set(cr, hex(0xF0D8A8), 0.95);
    text_centered(cr, "Назови своего бойца — и весь Ристград узнает его имя", W * 0.36, 92);
    // A quiet inset where the name field and the button sit.
    rounded_rect(cr, 40, 116, W * 0.72 - 80, 92, 8);
    fill_linear(cr, 0, 116, 0, 208, {{0, hex(0x1A0C06), 0.6}, {1, hex(0x2A140A), 0.4}});
    stroke(cr, kGoldDeep, 1.2);
    cairo_new_path(cr);
    cairo_save(cr);
    // creation_emblem draws around (0, 0), so the origin is moved to where it belongs and put back
    // afterwards.
    cairo_translate(cr, W * 0.86, H * 0.52);
    creation_emblem(cr);
    cairo_restore(cr);
}

void draw_about_picture(cairo_t* cr, int w, int h) {
    double W = w, H = h;
    cairo_rectangle(cr, 0, 0, W, H);
    fill_linear(cr, 0, 0, 0, H, {{0, hex(0x1A1E44)}, {0.6, hex(0x6A2A4A)}, {1, hex(0xE07030)}});
    cairo_new_path(cr);
    stars(cr, W, H * 0.4, 20);
    skyline(cr, W, H * 0.66, 0.25, hex(0x20142A));
    // The height runs past the bottom edge, where the surface clips it.
    cairo_rectangle(cr, 0, H * 0.66, W, H);
    fill_flat(cr, hex(0x140C14));
    cairo_new_path(cr);
    // The emblem: a shield with crossed swords.
    double cx = W / 2, cy = H * 0.45;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The numbers below are at twice the final size: the shield's top, 80 wide here, comes out 40
    // wide. The outer restore ends this before the title, whose size of 15 is therefore not
    // halved.
    cairo_scale(cr, 0.5, 0.5);
    for (double a : {0.7, -0.7}) {
        cairo_save(cr);
        cairo_rotate(cr, a);
        poly(cr, {-5, 62, -5, -84, 0, -96, 5, -84, 5, 62});
        fill_linear(cr, -5, 0, 5, 0, {{0, hex(0xFFFFFF)}, {1, hex(0x5A6470)}});
        stroke(cr, hex(0x101418), 1.5);
        cairo_new_path(cr);
        cairo_rectangle(cr, -16, 58, 32, 8);
        fill_flat(cr, kGold);
        cairo_new_path(cr);
        cairo_restore(cr);
    }
    cairo_move_to(cr, -40, -42);
    cairo_curve_to(cr, -14, -36, 14, -36, 40, -42);
    cairo_curve_to(cr, 42, 0, 24, 34, 0, 54);
    cairo_curve_to(cr, -24, 34, -42, 0, -40, -42);
    cairo_close_path(cr);
    fill_radial2(cr, -14, -20, 4, 0, 0, 62,
                 {{0, hex(0x4A7AE0)}, {0.6, hex(0x1E3E9A)}, {1, hex(0x0A1A4A)}});
    stroke(cr, kGold, 5);
    cairo_new_path(cr);
    star(cr, 0, -2, 22, 9, 5);
    fill_flat(cr, kGold);
    stroke(cr, kGoldDeep, 1.5);
    cairo_new_path(cr);
    cairo_restore(cr);
    font(cr, FontKind::SerifBold, 15);
    text_fancy(cr, "Ристград", W / 2, H * 0.85, hex(0xFFF0A8), hex(0xC8861A), hex(0x140604), 0.8,
               1.2);
    frame(cr, W, H, 3);
}

void draw_text_button(cairo_t* cr, int w, int h, const std::string& label) {
    double W = w, H = h;
    // Fills the corners that the rounded shape leaves bare, since a JPEG cannot keep them
    // transparent.
    cairo_rectangle(cr, 0, 0, W, H);
    fill_flat(cr, hex(0x1A0C06));
    cairo_new_path(cr);
    rounded_rect(cr, 1.5, 1.5, W - 3, H - 3, 6);
    fill_linear(
        cr, 0, 0, 0, H,
        {{0, hex(0xFFE8A0)}, {0.45, hex(0xD89A30)}, {0.55, hex(0xB87818)}, {1, hex(0x6A3E08)}});
    stroke(cr, hex(0x3A1E04), 1.5);
    cairo_new_path(cr);
    // A white sheen over the upper part, fading downward, makes the button look raised.
    rounded_rect(cr, 4, 3.5, W - 8, H * 0.42, 4);
    fill_linear(cr, 0, 3, 0, H * 0.45, {{0, {1, 1, 1}, 0.55}, {1, {1, 1, 1}, 0.05}});
    cairo_new_path(cr);
    // The largest size up to 16 that fits the button.
    double size = std::min(16.0, H * 0.5);
    cairo_text_extents_t e;
    // Each pass sets the font before measuring, so on leaving the loop the chosen size is already
    // current for text_fancy. The text should leave 9 free on each side, but shrinking stops at 8
    // and the label is then drawn even if wider. A button 14 high starts at 7 and is measured only
    // once.
    for (;; size -= 0.5) {
        font(cr, FontKind::SerifBold, size);
        cairo_text_extents(cr, label.c_str(), &e);
        if (e.width <= W - 18 || size <= 8) break;
    }
    text_fancy(cr, label, W / 2, H / 2 + 0.5, hex(0xFFFFFF), hex(0xFFF4D8), hex(0x4A2404), 1.1,
               1.2);
}

void draw_close_button(cairo_t* cr, int w, int h) {
    double W = w, H = h;
    cairo_rectangle(cr, 0, 0, W, H);
    fill_flat(cr, hex(0x1A0C06));
    cairo_new_path(cr);
    rounded_rect(cr, 1, 1, W - 2, H - 2, 3);
    fill_linear(cr, 0, 0, 0, H, {{0, hex(0xF07060)}, {0.5, hex(0xB82018)}, {1, hex(0x5A0806)}});
    stroke(cr, kGold, 1);
    cairo_new_path(cr);
    // The same inset serves both axes, so the cross is regular only on a square button: at 20 by
    // 20 its arms run from 6 to 14.
    double m = W * 0.3;
    cairo_move_to(cr, m, m);
    cairo_line_to(cr, W - m, H - m);
    cairo_move_to(cr, W - m, m);
    cairo_line_to(cr, m, H - m);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set(cr, hex(0x3A0402));
    cairo_set_line_width(cr, 3.6);
    // Keeps the path so that the same cross can be stroked again in white; the narrower second
    // stroke leaves a dark edge of 0.8 on each side.
    cairo_stroke_preserve(cr);
    set(cr, {1, 1, 1});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

}  // namespace picgen
