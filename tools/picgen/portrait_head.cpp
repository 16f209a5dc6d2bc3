// The heads of the portraits: hair behind and in front of the face, the face itself and what the
// fighter wears on the head.
#include <cmath>

#include "portrait.h"

namespace picgen::portrait {

// Has to run before face, which then covers the inner part of the hair. Short and bald heads take
// the default and draw nothing here. The other styles only build a path, and the shared fill and
// outline after the switch paint it.
void hair_back(cairo_t* cr, const Fighter& f) {
    Rgb hr = hex(f.hair);
    cairo_new_path(cr);
    switch (f.hair_style) {
        case Hair::Long:
            cairo_move_to(cr, 48, 24);
            cairo_curve_to(cr, 44, 40, 44, 56, 41, 66);
            cairo_curve_to(cr, 52, 70, 68, 70, 79, 66);
            cairo_curve_to(cr, 76, 56, 76, 40, 72, 24);
            cairo_close_path(cr);
            break;
        case Hair::Curly:
            for (int i = 0; i < 7; ++i)
                cairo_arc(cr, 46 + i * 4.6, 44 + (i % 2) * 3, 5, 0, 2 * M_PI);
            break;
        case Hair::Braid:
            for (int i = 0; i < 6; ++i) {
                cairo_new_sub_path(cr);
                // The links are 6 apart but 7.6 high, so they overlap into one plait, drifting
                // slightly to the right from y = 44 to 74.
                ellipse(cr, 73 + i * 0.6, 44 + i * 6, 3.6, 3.8);
            }
            break;
        case Hair::Ponytail:
            cairo_move_to(cr, 70, 16);
            cairo_curve_to(cr, 82, 18, 82, 40, 78, 58);
            cairo_curve_to(cr, 74, 44, 74, 30, 66, 20);
            cairo_close_path(cr);
            break;
        default:
            return;
    }
    // One gradient across x = 40 to 80 serves every style, so a braid or ponytail, which hangs on
    // the right, falls in its darker part.
    fill_linear(cr, 40, 0, 80, 0, {{0, shade(hr, 0.25)}, {0.5, hr}, {1, shade(hr, -0.5)}});
    stroke(cr, shade(hr, -0.65), 0.8);
    cairo_new_path(cr);
}

// Paints from back to front: neck, ears, head, then the features. It starts by adding to the
// current path, so that must be empty. The head is centred at (60, 28), and rx and ry, its half
// width and height, place the ears and the outline, while eyes, nose and mouth have fixed places
// that fit both sizes.
void face(cairo_t* cr, const Fighter& f) {
    Rgb skin = hex(f.skin);
    double rx = f.female ? 9.6 : 10.4, ry = f.female ? 12 : 12.6;
    // Neck.
    cairo_rectangle(cr, 55, 36, 10, 12);
    fill_linear(cr, 55, 0, 65, 0, {{0, shade(skin, -0.2)}, {0.5, skin}, {1, shade(skin, -0.45)}});
    cairo_new_path(cr);
    // Ears.
    for (double s : {-1.0, 1.0}) {
        // The ears are centred on the edge of the head, so the head drawn next hides their inner
        // halves.
        ellipse(cr, 60 + s * rx, 29, 2.2, 3.4);
        fill_flat(cr, shade(skin, -0.15));
        stroke(cr, shade(skin, -0.55), 0.6);
        cairo_new_path(cr);
    }
    // Head: a jaw a little narrower than the brow.
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 28 - ry);
    // The control points bulge to 1.3 rx, but the curve itself stays within about one rx. It then
    // narrows to 0.55 rx at the jaw: for a man 5.7 units either side at y = 38, with the chin near
    // 40.
    cairo_curve_to(cr, 60 + rx * 1.3, 28 - ry, 60 + rx * 1.05, 32, 60 + rx * 0.55, 28 + ry * 0.8);
    cairo_curve_to(cr, 60 + rx * 0.3, 28 + ry * 1.02, 60 - rx * 0.3, 28 + ry * 1.02, 60 - rx * 0.55,
                   28 + ry * 0.8);
    cairo_curve_to(cr, 60 - rx * 1.05, 32, 60 - rx * 1.3, 28 - ry, 60, 28 - ry);
    cairo_close_path(cr);
    fill_radial2(cr, 56, 24, 1, 60, 28, ry * 1.3,
                 {{0, shade(skin, 0.3)}, {0.6, skin}, {1, shade(skin, -0.4)}});
    stroke(cr, shade(skin, -0.6), 0.8);
    cairo_new_path(cr);
    // Eyes, brows, nose, mouth.
    for (double s : {-1.0, 1.0}) {
        // Only the eye's position is mirrored; its parts are offset from ex the same way on both
        // sides. Both pupils therefore sit 0.2 to the right and look in one direction.
        double ex = 60 + s * 4.3;
        ellipse(cr, ex, 27.5, 2.2, 1.4);
        fill_flat(cr, hex(0xFFFFFF));
        cairo_new_path(cr);
        cairo_arc(cr, ex + 0.2, 27.6, 1.05, 0, 2 * M_PI);
        fill_flat(cr, f.female ? hex(0x2A5A8A) : hex(0x3A2A1A));
        cairo_new_path(cr);
        cairo_move_to(cr, ex - 2.6, 25.6 + (f.female ? 0.4 : 0));
        cairo_curve_to(cr, ex - 1, 24.6, ex + 1, 24.6, ex + 2.6, 25.4);
        set(cr, f.female ? hex(0x202020) : shade(hex(f.hair), -0.4));
        cairo_set_line_width(cr, f.female ? 0.9 : 1.2);
        cairo_stroke(cr);
        cairo_move_to(cr, ex - 3, 23.2 - (f.female ? 0.4 : 0));
        cairo_curve_to(cr, ex - 1, 22, ex + 1, 22, ex + 3, 22.6);
        set(cr, shade(hex(f.hair), -0.3));
        cairo_set_line_width(cr, f.female ? 0.8 : 1.2);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 60.3, 28.5);
    cairo_curve_to(cr, 61, 31, 61.6, 33, 59.6, 33.8);
    set(cr, shade(skin, -0.45));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, 57, 37);
    cairo_curve_to(cr, 59, 38, 61, 38, 63, 37);
    set(cr, f.female ? hex(0xB83040) : shade(skin, -0.55));
    cairo_set_line_width(cr, f.female ? 1.3 : 1.0);
    cairo_stroke(cr);
}

// Must follow face, as the hair lies over the brow and the beard over the chin. The two are
// independent: a bald fighter can still have a beard, in the colour given for the hair.
void hair_front(cairo_t* cr, const Fighter& f) {
    Rgb hr = hex(f.hair);
    cairo_new_path(cr);
    if (f.hair_style != Hair::Bald) {
        cairo_move_to(cr, 49, 27);
        cairo_curve_to(cr, 46, 12, 54, 14, 60, 14.6);
        cairo_curve_to(cr, 66, 14, 74, 12, 71, 27);
        cairo_curve_to(cr, 70, 21, 66, 19, 62, 20.5);
        cairo_curve_to(cr, 58, 18, 54, 21, 49, 27);
        cairo_close_path(cr);
        // The second shape is a thin cap over the crown; both parts share one path, and so one
        // gradient and one outline.
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 48.5, 26);
        cairo_curve_to(cr, 46, 10, 74, 10, 71.5, 26);
        cairo_curve_to(cr, 70, 14, 50, 14, 48.5, 26);
        fill_linear(cr, 46, 10, 72, 28, {{0, shade(hr, 0.35)}, {0.5, hr}, {1, shade(hr, -0.45)}});
        stroke(cr, shade(hr, -0.65), 0.7);
        cairo_new_path(cr);
    }
    if (f.beard) {
        cairo_move_to(cr, 50.5, 30);
        cairo_curve_to(cr, 51, 38, 54, 44, 60, 45);
        cairo_curve_to(cr, 66, 44, 69, 38, 69.5, 30);
        // The beard's upper edge passes y = 35.5 in the middle, below the nose, which ends at
        // 33.8.
        cairo_curve_to(cr, 67, 36, 64, 35, 60, 35.5);
        cairo_curve_to(cr, 56, 35, 53, 36, 50.5, 30);
        cairo_close_path(cr);
        Rgb bc = f.hair_style == Hair::Bald ? hr : shade(hr, -0.1);
        fill_linear(cr, 50, 30, 70, 45, {{0, shade(bc, 0.3)}, {1, shade(bc, -0.4)}});
        stroke(cr, shade(bc, -0.6), 0.6);
        cairo_new_path(cr);
        // The beard has just covered the mouth that face drew at y = 37, so a darker one is drawn
        // again on top.
        cairo_move_to(cr, 57, 37.4);
        cairo_curve_to(cr, 59, 38.4, 61, 38.4, 63, 37.4);
        set(cr, shade(bc, -0.7));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

namespace {

// The roots lie 10 to 11 units from the middle, inside the helmet's 12, and nasal_helm must come
// afterwards to hide them. The tips end at y = 0.5, just below the picture's top edge, so there is
// no room to lengthen them.
void horns(cairo_t* cr) {
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 60 + s * 10, 20);
        cairo_curve_to(cr, 60 + s * 18, 18, 60 + s * 22, 10, 60 + s * 20, 0.5);
        cairo_curve_to(cr, 60 + s * 24, 10, 60 + s * 20, 22, 60 + s * 11, 25);
        cairo_close_path(cr);
        fill_linear(cr, 60, 25, 60 + s * 22, 0,
                    {{0, hex(0xB8A478)}, {0.6, hex(0xF4ECD8)}, {1, hex(0x7A6A48)}});
        stroke(cr, hex(0x4A3E28), 0.8);
        cairo_new_path(cr);
    }
}

// A round helmet with a gilded brow band and a nose guard.
void nasal_helm(cairo_t* cr, const Metal& m) {
    cairo_new_path(cr);
    cairo_move_to(cr, 48, 25);
    cairo_curve_to(cr, 47, 9, 73, 9, 72, 25);
    cairo_close_path(cr);
    fill_radial2(cr, 55, 13, 1, 60, 18, 14, {{0, m.hi}, {0.5, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 0.9);
    cairo_new_path(cr);
    // The band reaches from y = 21.5 to 26 and so covers the dome's straight lower edge at 25 as
    // well as the top of the nose guard's line of descent.
    rounded_rect(cr, 47.5, 21.5, 25, 4.5, 1.5);
    fill_linear(cr, 0, 21.5, 0, 26, {{0, hex(0xFFF0B0)}, {1, hex(0x8A6010)}});
    stroke(cr, m.line, 0.7);
    cairo_new_path(cr);
    poly(cr, {58.8, 25, 61.2, 25, 61, 33, 60, 34, 59, 33});
    fill_flat(cr, m.mid);
    stroke(cr, m.line, 0.6);
    cairo_new_path(cr);
}

// The helm covers x = 46.5 to 73.5, wide enough to hide the face and ears beneath. The order
// inside matters: the eye slit at y = 26 to 29 comes first, then the accent strip down the middle,
// which cuts it in two.
void great_helm(cairo_t* cr, const Metal& m, Rgb acc) {
    cairo_new_path(cr);
    cairo_move_to(cr, 47, 44);
    cairo_line_to(cr, 46.5, 22);
    cairo_curve_to(cr, 46.5, 8, 73.5, 8, 73.5, 22);
    cairo_line_to(cr, 73, 44);
    cairo_curve_to(cr, 66, 47, 54, 47, 47, 44);
    cairo_close_path(cr);
    metal_fill(cr, m, 46.5, 73.5, 1.1);
    rounded_rect(cr, 49, 26, 22, 3, 1);
    fill_flat(cr, hex(0x060606));
    cairo_new_path(cr);
    cairo_rectangle(cr, 59, 12, 2, 32);
    fill_flat(cr, acc);
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        // The breathing holes form two columns and three rows on the right half: i = 5 gives x =
        // 64 + 3 = 67 and y = 33 + 6 = 39.
        cairo_arc(cr, 64 + (i % 2) * 3, 33 + (i / 2) * 3, 0.8, 0, 2 * M_PI);
        fill_flat(cr, hex(0x060606));
        cairo_new_path(cr);
    }
    // A crest plume.
    cairo_move_to(cr, 60, 9);
    // A control point lies above the picture at y = -1, but the curve only rises to about y = 2
    // and is not cut off.
    cairo_curve_to(cr, 62, 0, 76, -1, 84, 8);
    cairo_curve_to(cr, 76, 5, 68, 6, 62, 12);
    cairo_close_path(cr);
    shape_fill(cr, acc, 60, 84, 0.7);
}

// The outline goes up over the head, then back along the inside of the opening, so the fill leaves
// the face free between x = 50 and 70. The ends fall to y = 56, over the shoulders.
void hood(cairo_t* cr, Rgb main) {
    cairo_new_path(cr);
    cairo_move_to(cr, 42, 56);
    cairo_curve_to(cr, 40, 30, 44, 8, 60, 7);
    cairo_curve_to(cr, 76, 8, 80, 30, 78, 56);
    cairo_curve_to(cr, 72, 50, 70, 44, 70, 32);
    cairo_curve_to(cr, 70, 18, 50, 18, 50, 32);
    cairo_curve_to(cr, 50, 44, 48, 50, 42, 56);
    cairo_close_path(cr);
    shape_fill(cr, main, 40, 80, 1);
    // A dark line along the opening gives the cloth an edge against the face.
    cairo_move_to(cr, 50.5, 32);
    cairo_curve_to(cr, 50, 17, 70, 17, 69.5, 32);
    set(cr, shade(main, -0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void circlet(cairo_t* cr, Rgb acc) {
    cairo_new_path(cr);
    cairo_move_to(cr, 49.5, 20);
    cairo_curve_to(cr, 55, 17.5, 65, 17.5, 70.5, 20);
    set(cr, hex(0xE8C050));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    gem(cr, 60, 18.5, 2.3, acc);
}

void turban(cairo_t* cr, Rgb main, Rgb acc) {
    cairo_new_path(cr);
    cairo_move_to(cr, 48, 24);
    cairo_curve_to(cr, 44, 4, 76, 4, 72, 24);
    cairo_curve_to(cr, 66, 20, 54, 20, 48, 24);
    cairo_close_path(cr);
    shape_fill(cr, main, 46, 74, 0.9);
    for (int i = 0; i < 3; ++i) {
        // The folds start 4 units apart on the left but end 2 apart on the right, at y = 12, 10
        // and 8, so the cloth seems to be drawn together there.
        cairo_move_to(cr, 49, 20 - i * 4);
        cairo_curve_to(cr, 55, 15 - i * 4, 66, 17 - i * 4, 71, 12 - i * 2);
        set(cr, shade(main, -0.45));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    gem(cr, 60, 17, 2.4, acc);
}

}  // namespace

// Goes on last, over the face and front hair. Metal headgear takes the fighter's metal and cloth
// the main colour; the accent goes to the plume, strip and gems. A horned helmet is the nasal one
// with horns put behind it first.
void headwear(cairo_t* cr, const Fighter& f) {
    Rgb main = hex(f.main), acc = hex(f.accent);
    switch (f.head) {
        case Head::None:
            return;
        case Head::Horned:
            horns(cr);
            return nasal_helm(cr, f.metal);
        case Head::Nasal:
            return nasal_helm(cr, f.metal);
        case Head::GreatHelm:
            return great_helm(cr, f.metal, acc);
        case Head::Hood:
            return hood(cr, main);
        case Head::Circlet:
            return circlet(cr, acc);
        case Head::Turban:
            return turban(cr, main, acc);
    }
}

}  // namespace picgen::portrait
