// Drawing helpers shared by every painter: colours, gradients, common paths and text.
// Painters draw with cairo into an ARGB surface; nothing here keeps state between pictures.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace picgen {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb hex(uint32_t v) {
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

Rgb mix(Rgb a, Rgb b, double t);
// f > 0 moves toward white, f < 0 toward black.
Rgb shade(Rgb c, double f);

struct Stop {
    double at;
    Rgb c;
    double a = 1.0;
};

void set(cairo_t* cr, Rgb c, double alpha = 1.0);

// Fill the current path (kept) with a gradient.
void fill_linear(cairo_t* cr, double x0, double y0, double x1, double y1,
                 std::initializer_list<Stop> stops);
void fill_radial(cairo_t* cr, double cx, double cy, double r0, double r1,
                 std::initializer_list<Stop> stops);
void fill_radial2(cairo_t* cr, double fx, double fy, double r0, double cx, double cy, double r1,
                  std::initializer_list<Stop> stops);
void fill_flat(cairo_t* cr, Rgb c, double alpha = 1.0);
// Stroke the current path (kept).
void stroke(cairo_t* cr, Rgb c, double width, double alpha = 1.0);
// Fill with a gradient and outline, then clear the path.
void paint_shape(cairo_t* cr, double x0, double y0, double x1, double y1,
                 std::initializer_list<Stop> stops, Rgb line, double width);

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void star(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points, double rot = 0);
// Closed polygon through the given points (x0, y0, x1, y1, ...).
void poly(cairo_t* cr, std::initializer_list<double> xy);

// A metal surface: light from the upper left, dark toward the lower right.
struct Metal {
    Rgb hi, mid, lo, line;
};
void fill_metal(cairo_t* cr, const Metal& m, double x0, double y0, double x1, double y1);

// A small soft highlight spot.
void sparkle(cairo_t* cr, double x, double y, double r, double alpha = 0.9);
// A faceted gem with its own highlight.
void gem(cairo_t* cr, double cx, double cy, double r, Rgb c);

enum class FontKind { Serif, SerifBold, Sans, SansBold };
// Select one of the DejaVu faces; when fontconfig does not know DejaVu, a generic "sans".
void font(cairo_t* cr, FontKind kind, double size);
// Draw UTF-8 text centred on (cx, cy) (the middle of its ink box).
void text_centered(cairo_t* cr, const std::string& utf8, double cx, double cy);
// Text filled with a vertical gradient, with an outline and a drop shadow.
void text_fancy(cairo_t* cr, const std::string& utf8, double cx, double cy, Rgb top, Rgb bottom,
                Rgb line, double line_width, double shadow);

// Stable 32-bit hash (FNV-1a) used to vary drawings by name.
uint32_t hash32(const std::string& s);
// A value in [0, 1) taken from bits of a hash; `salt` picks independent values.
double hash_unit(uint32_t h, uint32_t salt);

}  // namespace picgen
