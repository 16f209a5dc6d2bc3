/*
 * Turns colours, gradients, common shapes and text into cairo calls on the context the caller
 * passes in. A painter builds a path with the shape functions, fills it, strokes it and then
 * clears it. The fill and stroke helpers keep the path so that both can use one outline, and a
 * path left uncleared would join the next shape. Whether the fonts are installed is looked up once
 * and shared by the whole process.
 */
#include "paint.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace picgen {

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A component of 0.8 shaded by -0.25 becomes 0.6, and by 0.25 becomes 0.85. Amounts beyond 1
// either way stop at pure white or black.
Rgb shade(Rgb c, double f) {
    return f >= 0 ? mix(c, Rgb{1, 1, 1}, std::min(f, 1.0))
                  : mix(c, Rgb{0, 0, 0}, std::min(-f, 1.0));
}

void set(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

static void add_stops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.at, s.c.r, s.c.g, s.c.b, s.a);
}

static void fill_with(cairo_t* cr, cairo_pattern_t* p) {
    // The context takes its own reference to the pattern, so the destroy below drops just the one
    // held here. Callers must not use the pattern afterwards.
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void fill_linear(cairo_t* cr, double x0, double y0, double x1, double y1,
                 std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    add_stops(p, stops);
    fill_with(cr, p);
}

void fill_radial(cairo_t* cr, double cx, double cy, double r0, double r1,
                 std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    add_stops(p, stops);
    fill_with(cr, p);
}

void fill_radial2(cairo_t* cr, double fx, double fy, double r0, double cx, double cy, double r1,
                  std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(fx, fy, r0, cx, cy, r1);
    add_stops(p, stops);
    fill_with(cr, p);
}

void fill_flat(cairo_t* cr, Rgb c, double alpha) {
    set(cr, c, alpha);
    cairo_fill_preserve(cr);
}

void stroke(cairo_t* cr, Rgb c, double width, double alpha) {
    set(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
}

void paint_shape(cairo_t* cr, double x0, double y0, double x1, double y1,
                 std::initializer_list<Stop> stops, Rgb line, double width) {
    fill_linear(cr, x0, y0, x1, y1, stops);
    if (width > 0) stroke(cr, line, width);
    cairo_new_path(cr);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius over half a side would make the corner arcs overlap, so a 4 by 10 box asked for
    // radius 3 gets 2.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale would put the cairo context into an error state and stop later drawing, so an
    // empty ellipse adds nothing to the path.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path survives the restore, and undoing the scale first keeps a later stroke evenly wide
    // all round.
    cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points, double rot) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Subtracting a quarter turn puts the first outer point straight up, as y grows downward.
        // With 5 points the corners are 36 degrees apart, outer and inner in turn.
        double a = rot - M_PI / 2 + i * M_PI / points;
        double r = (i % 2 == 0) ? r_out : r_in;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void poly(cairo_t* cr, std::initializer_list<double> xy) {
    cairo_new_sub_path(cr);
    const double* p = xy.begin();
    for (size_t i = 0; i + 1 < xy.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
    cairo_close_path(cr);
}

void fill_metal(cairo_t* cr, const Metal& m, double x0, double y0, double x1, double y1) {
    fill_linear(cr, x0, y0, x1, y1,
                {{0, m.hi}, {0.35, shade(m.mid, 0.15)}, {0.55, m.mid}, {1, m.lo}});
}

void sparkle(cairo_t* cr, double x, double y, double r, double alpha) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    fill_radial(cr, x, y, 0, r, {{0, {1, 1, 1}, alpha}, {1, {1, 1, 1}, 0}});
    cairo_new_path(cr);
    cairo_restore(cr);
}

void gem(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_new_path(cr);
    poly(cr, {cx, cy - r, cx + r, cy, cx, cy + r, cx - r, cy});
    fill_radial2(cr, cx - r * 0.3, cy - r * 0.3, 0, cx, cy, r * 1.1,
                 {{0, shade(c, 0.7)}, {0.45, c}, {1, shade(c, -0.55)}});
    // The floor of 0.6 keeps small gems outlined: radius 2.3 alone would give 0.41.
    stroke(cr, shade(c, -0.7), std::max(0.6, r * 0.18));
    cairo_new_path(cr);
    poly(cr, {cx - r * 0.45, cy - r * 0.1, cx, cy - r * 0.55, cx + r * 0.1, cy - r * 0.1});
    fill_flat(cr, {1, 1, 1}, 0.55);
    cairo_new_path(cr);
}

// fontconfig is asked once per process whether DejaVu is installed.
static const char* family_for(FontKind kind) {
    // Pictures are drawn on several threads, so the lookup runs under call_once and the two flags
    // are just read afterwards.
    static std::once_flag once;
    static bool have_serif = false, have_sans = false;
    std::call_once(once, [] {
        auto has = [](const char* family) {
            FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family));
            FcConfigSubstitute(nullptr, pat, FcMatchPattern);
            FcDefaultSubstitute(pat);
            FcResult res;
            FcPattern* match = FcFontMatch(nullptr, pat, &res);
            bool ok = false;
            FcChar8* got = nullptr;
            // Fontconfig returns its nearest font when the family is absent, so the name has to be
            // compared. The name belongs to the match and must be read before that is destroyed.
            if (match && FcPatternGetString(match, FC_FAMILY, 0, &got) == FcResultMatch)
                ok = std::string(reinterpret_cast<const char*>(got)) == family;
            if (match) FcPatternDestroy(match);
            FcPatternDestroy(pat);
            return ok;
        };
        have_serif = has("DejaVu Serif");
        have_sans = has("DejaVu Sans");
    });
    bool serif = kind == FontKind::Serif || kind == FontKind::SerifBold;
    if (serif) return have_serif ? "DejaVu Serif" : (have_sans ? "DejaVu Sans" : "sans");
    return have_sans ? "DejaVu Sans" : "sans";
}

void font(cairo_t* cr, FontKind kind, double size) {
    bool bold = kind == FontKind::SerifBold || kind == FontKind::SansBold;
    cairo_select_font_face(cr, family_for(kind), CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

void text_centered(cairo_t* cr, const std::string& utf8, double cx, double cy) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, utf8.c_str(), &e);
    // The bearings lead from the pen position to the ink, so they are taken off: with width 20,
    // bearing 1 and cx 60 the pen starts at 49 and the ink covers 50 to 70.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_show_text(cr, utf8.c_str());
}

void text_fancy(cairo_t* cr, const std::string& utf8, double cx, double cy, Rgb top, Rgb bottom,
                Rgb line, double line_width, double shadow) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, utf8.c_str(), &e);
    double x = cx - e.width / 2 - e.x_bearing, y = cy - e.height / 2 - e.y_bearing;
    if (shadow > 0) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + shadow, y + shadow);
        cairo_text_path(cr, utf8.c_str());
        set(cr, {0, 0, 0}, 0.55);
        // Stroking wider than the outline lets the shadow show around it, by half of shadow on
        // each side.
        cairo_set_line_width(cr, line_width * 2 + shadow);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, utf8.c_str());
    if (line_width > 0) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The gradient fill that follows hides the inner half of this stroke, so twice the width
        // leaves line_width visible outside the letters.
        stroke(cr, line, line_width * 2);
    }
    double top_y = cy - e.height / 2, bot_y = cy + e.height / 2;
    fill_linear(cr, 0, top_y, 0, bot_y,
                {{0, shade(top, 0.3)}, {0.45, top}, {0.55, bottom}, {1, shade(bottom, -0.2)}});
    cairo_new_path(cr);
}

uint32_t hash32(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

double hash_unit(uint32_t h, uint32_t salt) {
    uint32_t x = h ^ (salt * 0x9E3779B9u);
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    // The low 24 bits over 2^24 fit a double exactly, and the largest result is 16777215/16777216,
    // so 1 is never reached.
    return (x & 0xFFFFFF) / double(0x1000000);
}

}  // namespace picgen
