// Armour for the body, 60 x 80, seen from the front: leather, studded leather, mail, scales,
// lamellae, brigandine, a cuirass and full plate. Leather is dull and stitched; mail and scales
// show their texture; plate shines, with pauldrons on the shoulders, so it reads as metal at a
// glance. The grade adds rivets, trims, gems and, for plate, more plates.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace picgen::art {

namespace {

// Short-sleeved and sleeveless cuts of armour.
constexpr Cut kJacket = {18, 15, 62, 16, 26, 6, 7, 1};
constexpr Cut kHauberk = {18, 15, 68, 18, 16, 7, 9, 3};
constexpr Cut kVest = {16, 14, 60, 15, 0, 0, 0, 1};

// Fills the cut with a texture drawn by `texture` (in the clip of the cut) and outlines it.
template <typename Texture>
void textured(const Art& a, const Cut& cut, Rgb line, Texture texture) {
    cairo_t* cr = a.cr;
    cairo_save(cr);
    garment_path(cr, cut);
    cairo_clip(cr);
    texture();
    // Light from the left over the whole body.
    cairo_rectangle(cr, 0, 0, 60, 80);
    fill_linear(cr, 0, 0, 60, 0,
                {{0, {1, 1, 1}, 0.18}, {0.45, {1, 1, 1}, 0}, {1, {0, 0, 0}, 0.35}});
    cairo_new_path(cr);
    cairo_restore(cr);
    garment_path(cr, cut);
    stroke(cr, line, 1);
    cairo_new_path(cr);
}

// A leather collar and hem trim, for the armours of rings, scales and lamellae.
void leather_trim(const Art& a, const Cut& cut) {
    cairo_t* cr = a.cr;
    cairo_move_to(cr, 24, 5);
    cairo_curve_to(cr, 27, 9, 33, 9, 36, 5);
    cairo_move_to(cr, 30 - cut.hem_half + 1, cut.hem - 1);
    cairo_curve_to(cr, 22, cut.hem + 0.5, 38, cut.hem + 0.5, 30 + cut.hem_half - 1, cut.hem - 1);
    set(cr, shade(a.k.leather, -0.3));
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
}

// Laces crossing down the front from y0 to y1.
void laces_front(cairo_t* cr, double y0, double y1) {
    for (double y = y0; y < y1; y += 5) {
        cairo_move_to(cr, 27, y);
        cairo_line_to(cr, 33, y + 4);
        cairo_move_to(cr, 33, y);
        cairo_line_to(cr, 27, y + 4);
    }
    set(cr, hex(0xE8D8B0));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

// Rows of rivets across the body, for studded leather and brigandine.
void rivet_rows(const Art& a, double top, double bottom, double step, double half) {
    for (double y = top; y < bottom; y += step)
        for (double x = 30 - half; x <= 30 + half + 0.1; x += step)
            rivet(a.cr, x + (int((y - top) / step) % 2) * step / 2, y, 1.1, a.k.trim);
}

// A breastplate: the curved front of the torso with a ridge, from the neck to the waist.
void breastplate(const Art& a, double bottom, double half) {
    cairo_t* cr = a.cr;
    const Metal& m = a.k.metal;
    cairo_new_path(cr);
    cairo_move_to(cr, 23, 5);
    cairo_curve_to(cr, 26, 9, 34, 9, 37, 5);
    cairo_line_to(cr, 30 + half, 10);
    cairo_curve_to(cr, 30 + half + 1, 26, 30 + half - 2, 40, 30 + half - 3, bottom);
    cairo_curve_to(cr, 36, bottom + 3, 24, bottom + 3, 30 - half + 3, bottom);
    cairo_curve_to(cr, 30 - half + 2, 40, 30 - half - 1, 26, 30 - half, 10);
    cairo_close_path(cr);
    fill_linear(
        cr, 30 - half, 0, 30 + half, 0,
        {{0, m.lo}, {0.2, m.mid}, {0.4, m.hi}, {0.5, shade(m.mid, 0.3)}, {0.65, m.mid}, {1, m.lo}});
    stroke(cr, m.line, 1.1);
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 8);
    cairo_line_to(cr, 30, bottom);
    set(cr, m.hi, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// Lames below a breastplate, overlapping downward.
void fauld(const Art& a, double top, int count, double half) {
    cairo_t* cr = a.cr;
    for (int i = count - 1; i >= 0; --i) {
        cairo_new_path(cr);
        rounded_rect(cr, 30 - half - i, top + i * 5, 2 * (half + i), 6, 2);
        metal_shape(cr, a.k.metal, 0, top + i * 5, 0, top + i * 5 + 6, 0.8);
        rivet(cr, 30 - half, top + i * 5 + 3, 0.9, a.k.trim);
        rivet(cr, 30 + half, top + i * 5 + 3, 0.9, a.k.trim);
    }
}

// A pauldron over each shoulder, of `plates` lames, edged with the trim.
void pauldrons(const Art& a, int plates, double size) {
    cairo_t* cr = a.cr;
    const Metal& m = a.k.metal;
    for (double s : {-1.0, 1.0}) {
        const double x = 30 + s * 17;
        for (int i = plates - 1; i >= 0; --i) {
            cairo_save(cr);
            cairo_translate(cr, x + s * i * 1.4, 11 + i * 4.5);
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, size - i * 1.5, M_PI, 2 * M_PI);
            cairo_curve_to(cr, size - i * 1.5, 4, -size + i * 1.5, 4, -size + i * 1.5, 0);
            cairo_close_path(cr);
            metal_shape(cr, m, -size, -size, size, 6, 0.9);
            cairo_restore(cr);
        }
        cairo_new_path(cr);
        cairo_arc(cr, x, 11, size - 0.5, M_PI * 1.05, M_PI * 1.95);
        set(cr, a.k.trim.mid);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
}

// Ornaments on the pauldrons: 0 none, 1 a spike on each, 2 a raised guard at the neck.
void pauldron_ornament(const Art& a, int style) {
    cairo_t* cr = a.cr;
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        if (style == 1)
            poly(cr, {30 + s * 14, 5, 30 + s * 17, -3, 30 + s * 20, 5});
        else if (style == 2)
            poly(cr, {30 + s * 9, 8, 30 + s * 11, 0, 30 + s * 15, 2, 30 + s * 14, 8});
        else
            return;
        metal_shape(cr, a.k.metal, 30 + s * 10, 0, 30 + s * 20, 8, 0.7);
    }
}

// A device worked on the breastplate: none, a cross, a sun, a chevron or a star, in the trim.
void chest_device(const Art& a, int device, double y) {
    cairo_t* cr = a.cr;
    cairo_new_path(cr);
    switch (device) {
        case 1:
            cairo_rectangle(cr, 28.5, y - 9, 3, 17);
            cairo_rectangle(cr, 23, y - 4, 14, 3);
            break;
        case 2:
            star(cr, 30, y, 7, 3.5, 12);
            break;
        case 3:
            poly(cr, {21, y - 4, 30, y + 3, 39, y - 4, 39, y, 30, y + 7, 21, y});
            break;
        case 4:
            star(cr, 30, y, 6.5, 2.7, 5);
            break;
        default:
            return;
    }
    metal_shape(cr, a.k.trim, 21, y - 9, 39, y + 8, 0.6);
}

// A gem or an emblem in the middle of the chest, by the grade.
void chest_mark(const Art& a, double y) {
    if (a.grade >= 3)
        gem(a.cr, 30, y, 3.2, a.k.gem);
    else if (a.grade >= 1)
        rivet(a.cr, 30, y, 2.2, a.k.trim);
}

}  // namespace

void leather_jacket(const Art& a) {
    Digits d{a.variant};
    const bool laced = d.take(2);
    const Rgb c = d.take(2) ? a.k.leather : shade(a.k.leather, 0.15);
    cloth_garment(a, kJacket, c);
    cairo_t* cr = a.cr;
    // Riveted shoulder pieces from the fitted grade.
    if (a.grade >= 1)
        for (double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            ellipse(cr, 30 + s * 18, 12, 6, 4);
            matte_shape(cr, shade(c, -0.3), 30 + s * 18 - 6, 8, 30 + s * 18 + 6, 16, 0.7);
            rivet(cr, 30 + s * 18, 12, 1.1, a.k.trim);
        }
    if (laced) {
        laces_front(cr, 10, 58);
    } else {
        // Seams along the sides, a laced or buckled front, a wide collar.
        for (double s : {-1.0, 1.0}) {
            cairo_move_to(cr, 30 + s * 9, 8);
            cairo_curve_to(cr, 30 + s * 10, 30, 30 + s * 9, 46, 30 + s * 10, 61);
            stitch(cr, shade(c, 0.45), 0.7, 1.5);
            cairo_new_path(cr);
        }
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            rounded_rect(cr, 26, 14 + i * 10, 8, 2.4, 0.8);
            matte_shape(cr, shade(c, -0.45), 26, 0, 34, 0, 0.5);
            rivet(cr, 30, 15.2 + i * 10, 1, a.k.trim);
        }
    }
    cairo_new_path(cr);
    poly(cr, {22, 4, 30, 14, 38, 4, 34, 3, 30, 8, 26, 3});
    matte_shape(cr, shade(c, -0.2), 22, 3, 38, 14, 0.7);
}

void studded_leather(const Art& a) {
    Digits d{a.variant};
    const Rgb c = shade(a.k.leather, d.take(2) ? -0.15 : 0.05);
    cloth_garment(a, kJacket, c);
    cairo_t* cr = a.cr;
    cairo_save(cr);
    garment_path(cr, kJacket);
    cairo_clip(cr);
    rivet_rows(a, 14, 60, 6 - (a.grade >= 2), 12);
    cairo_restore(cr);
    leather_trim(a, kJacket);
}

void chainmail(const Art& a) {
    const Cut& cut = has_word(a.it, "рубах") ? kJacket : kHauberk;
    textured(a, cut, a.k.metal.line, [&] { chain_texture(a.cr, a.k.metal, 0, 0, 60, 80, 1.25); });
    leather_trim(a, cut);
    if (a.grade >= 2) {
        // A coif hood lies on the shoulders of the better hauberks.
        cairo_t* cr = a.cr;
        cairo_new_path(cr);
        cairo_move_to(cr, 18, 9);
        cairo_curve_to(cr, 22, 16, 38, 16, 42, 9);
        set(cr, a.k.metal.hi);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    chest_mark(a, 22);
}

void scale_armour(const Art& a) {
    const Metal& m = a.k.metal;
    cairo_t* cr = a.cr;
    const Cut& cut = a.variant % 2 ? kVest : kHauberk;
    textured(a, cut, m.line, [&] {
        set(cr, m.lo);
        cairo_paint(cr);
        const double r = 3.4 - (a.grade >= 2) * 0.5 - (a.variant % 2) * 0.6;
        for (double y = 2; y < 80; y += r * 1.1)
            for (double x = -2 + std::fmod(y * 0.6, r); x < 62; x += r * 1.7) {
                cairo_new_path(cr);
                cairo_arc(cr, x, y, r, 0, M_PI);
                cairo_close_path(cr);
                metal_shape(cr, m, x - r, y, x + r, y + r, 0.5);
            }
    });
    leather_trim(a, cut);
    if (a.grade >= 1) pauldrons(a, 1, 6);
    chest_mark(a, 20);
}

void lamellar(const Art& a) {
    const Metal& m = a.k.metal;
    cairo_t* cr = a.cr;
    textured(a, kVest, m.line, [&] {
        set(cr, hex(0x3A2A1A));
        cairo_paint(cr);
        for (int row = 0; row < 11; ++row)
            for (double x = 4 + (row % 2) * 1.5; x < 58; x += 3.2) {
                cairo_new_path(cr);
                rounded_rect(cr, x, 6 + row * 5.2, 2.6, 6.4, 1.1);
                metal_shape(cr, m, x, 0, x + 2.6, 0, 0.35);
            }
        // The lacing between the rows.
        set(cr, a.k.cloth);
        cairo_set_line_width(cr, 0.9);
        for (int row = 1; row < 11; ++row) {
            cairo_move_to(cr, 0, 6 + row * 5.2);
            cairo_line_to(cr, 60, 6 + row * 5.2);
        }
        cairo_stroke(cr);
    });
    pauldrons(a, 2, 7);
    chest_mark(a, 22);
}

void brigandine(const Art& a) {
    const Rgb c = a.k.cloth;
    cloth_garment(a, kVest, c);
    cairo_t* cr = a.cr;
    // The plates inside show as rows of rivets; the cloth is quartered down the front.
    cairo_save(cr);
    garment_path(cr, kVest);
    cairo_clip(cr);
    rivet_rows(a, 12, 58, 5, 13);
    cairo_restore(cr);
    cairo_move_to(cr, 30, 8);
    cairo_line_to(cr, 30, 60);
    set(cr, shade(c, -0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    pauldrons(a, 1, 6.5);
}

void cuirass(const Art& a) {
    // A shirt of mail under a breastplate with lames below it.
    textured(a, kHauberk, a.k.metal.line,
             [&] { chain_texture(a.cr, a.k.metal, 0, 0, 60, 80, 1.2); });
    Digits d{a.variant};
    breastplate(a, 46, 16);
    fauld(a, 46, 2 + a.grade / 2 + d.take(2), 14);
    chest_device(a, d.take(5), 26);
    chest_mark(a, 24);
    if (a.grade >= 3) runes(a.cr, 22, 38, 36, a.k.trim.hi, 5);
}

void plate_armour(const Art& a) {
    cairo_t* cr = a.cr;
    Digits d{a.variant};
    const int device = d.take(5), ornament = d.take(3), tassets = d.take(2);
    // Arms in plate under the pauldrons, the breastplate, a fauld and tassets over the thighs.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        poly(cr,
             {30 + s * 16, 12, 30 + s * 25, 18, 30 + s * 26, 44, 30 + s * 19, 44, 30 + s * 17, 24});
        metal_shape(cr, a.k.metal, 30 + s * 26, 0, 30 + s * 16, 0, 0.9);
        cairo_new_path(cr);
        ellipse(cr, 30 + s * 22.5, 31, 3.6, 3);
        metal_shape(cr, a.k.metal, 30 + s * 19, 28, 30 + s * 26, 34, 0.7);
    }
    breastplate(a, 48, 17);
    fauld(a, 47, 2, 15);
    const double hem = tassets ? 76.0 : 68.0;
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        poly(cr, {30 + s * 2, 57, 30 + s * 16, 57, 30 + s * 17, hem, 30 + s * 4, hem - 2});
        metal_shape(cr, a.k.metal, 30 + s * 17, 0, 30 + s * 2, 0, 0.9);
        if (tassets) {
            cairo_move_to(cr, 30 + s * 3, 66);
            cairo_line_to(cr, 30 + s * 16.5, 66);
            set(cr, a.k.metal.line);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
    }
    pauldrons(a, 2 + (a.grade >= 2), 8.5 + a.grade * 0.4);
    pauldron_ornament(a, ornament);
    chest_device(a, device, 26);
    chest_mark(a, device == 0 ? 22 : 26);
    if (a.grade >= 2) {
        cairo_move_to(cr, 20, 40);
        cairo_curve_to(cr, 26, 43, 34, 43, 40, 40);
        set(cr, a.k.trim.mid);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    if (a.grade >= 4) runes(cr, 21, 39, 36, a.k.trim.hi, 5);
}

}  // namespace picgen::art
