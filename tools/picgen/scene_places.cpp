// The outdoor places: each a composition of sky, buildings and its own landmark in front.
#include <cmath>
#include <string>

#include "scene.h"

namespace picgen::scene {

namespace {

// Composes each outdoor place from shared pieces and maps a city and a place to a finished
// picture. draw_scene picks the style, scales the context so that 500 x 260 units fill the
// requested size, and calls compose, which dispatches to one place function. Most of these lay the
// backdrop, add side houses and a central building, then put props in front. Nothing is
// depth-sorted: later calls paint over earlier ones, so the call order is the depth order.
// Coordinates are absolute scene units centred on x = 250, and base values are the y of an
// object's foot.
void backdrop(cairo_t* cr, const Style& s, int w, int h) {
    sky(cr, s, w);
    skyline(cr, s, w);
    ground(cr, s, w, h);
}

// Flanks the centre with two houses and greenery, varied by the number each place passes, so
// neighbouring places don't look alike. The variant must not be negative, since it indexes the
// roof tables through a remainder.
void side_buildings(cairo_t* cr, const Style& s, int variant) {
    const Roof dz_roofs[] = {Flat, Dome, Flat, Tower};
    const Roof cc_roofs[] = {Gable, Tower, Pediment, Gable};
    auto roof = [&](int k) { return dz(s) ? dz_roofs[k % 4] : cc_roofs[k % 4]; };
    // The remainders keep the heights within 78 to 97 and 74 to 95. Variant 11 gives 78 + 17 = 95
    // on the left and 74 + 11 = 85 on the right.
    double lh = 78 + (variant * 7) % 20, rh = 74 + (variant * 11) % 22;
    building(cr, s, {4, 168, 92, lh, roof(variant), 3, 2 + variant % 2, true});
    building(cr, s, {404, 168, 92, rh, roof(variant + 1), 3, 3 - variant % 2, true});
    // Odd variants put the tree on the left and the palm or cypress on the right; even ones swap
    // them. In the dz style tree itself draws a palm.
    if (variant % 2) {
        tree(cr, s, 102, 176, 66 + variant % 3 * 6);
        if (dz(s))
            palm(cr, 470, 190, 60);
        else
            cypress(cr, 392, 184, 56);
    } else {
        tree(cr, s, 392, 180, 64 + variant % 3 * 6);
        if (dz(s))
            palm(cr, 18, 192, 58);
        else
            cypress(cr, 104, 184, 56);
    }
}

// A shop-like place: side houses, a main building with a sign and the place's own props.
void main_building(cairo_t* cr, const Style& s, const std::string& label, Roof roof,
                   double width = 190, double height = 100) {
    double x = 250 - width / 2;
    // The font has to be set before measuring, because cairo reports extents for the current font.
    font(cr, FontKind::SerifBold, 15);
    cairo_text_extents_t e;
    cairo_text_extents(cr, label.c_str(), &e);
    building(cr, s, {x, 184, width, height, roof, 2, 5, true, e.width + 24});
    // The sign's centre sits 16 below the top of the wall: for height 100 that is y = 100.
    sign(cr, s, 250, 184 - height + 16, label);
}

}  // namespace

// The palace is painted first, then side houses, then the fountain, lamps and trees with lower
// feet, which read as nearer.
void place_main(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    if (dz(s)) {
        minaret(cr, s, 120, 172, 110);
        minaret(cr, s, 380, 172, 110);
        building(cr, s, {150, 176, 200, 84, Dome, 2, 5, true});
        // The wall top is at 176 - 84 = 92, so both small domes rest on it. Changing the
        // building's height means moving them too.
        dome(cr, 190, 92, 16, s.roof, s.trim);
        dome(cr, 310, 92, 16, s.roof, s.trim);
    } else {
        building(cr, s, {130, 176, 240, 90, Pediment, 2, 6, true});
        minaret(cr, s, 130, 176, 130);
        minaret(cr, s, 370, 176, 130);
        // The clock tower's foot, 86, is the palace's wall top (176 - 90). The tower rises 40 to y
        // = 46, which puts the clock at 62 on its face.
        building(cr, s, {215, 86, 70, 40, Tower, 1, 1, false});
        clock_face(cr, 250, 62, 10);
    }
    side_buildings(cr, s, 11);
    fountain(cr, s, 250, 236, 54);
    lamp(cr, s, 160, 246, 46);
    lamp(cr, s, 340, 246, 46);
    if (dz(s)) {
        palm(cr, 40, 250, 90);
        palm(cr, 452, 250, 84);
    } else {
        cypress(cr, 40, 250, 80);
        cypress(cr, 460, 250, 80);
    }
}

// Also serves as the base that place_monster_avenue paints its chimeras over.
void place_street(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    // Houses on both sides shrinking toward the vanishing point.
    for (int i = 3; i >= 0; --i) {
        // Scales run 0.4, 0.6, 0.8, 1.0 from the farthest pair to the nearest, and the loop counts
        // down so that near houses cover far ones.
        double scale = 1.0 - i * 0.2;
        double bw = 110 * scale, bh = 120 * scale;
        // Squaring the scale bunches the far feet near the horizon: 23.2 below it for the farthest
        // pair, 82 for the nearest.
        double base = kHorizon + 12 + 70 * scale * scale;
        // The two sides mirror each other about x = 250. At scale 1 the left house spans -22 to 88
        // and the right one 412 to 522, so both run off the picture's edge.
        double lx = 250 - 40 - (250 - 40) * scale - bw * 0.2;
        double rx = 250 + 40 + (210) * scale - bw * 0.8;
        Roof lr = dz(s) ? (i % 2 ? Dome : Flat) : (i % 2 ? Tower : Gable);
        Roof rr = dz(s) ? (i % 2 ? Flat : Dome) : (i % 2 ? Gable : Pediment);
        building(cr, s, {lx, base, bw, bh, lr, 3, 2, true});
        building(cr, s, {rx, base, bw, bh, rr, 3, 2, true});
        // The farthest pair, i = 3, gets no lamps.
        if (i < 3) {
            lamp(cr, s, lx + bw + 14 * scale, base + 8 * scale, 40 * scale);
            lamp(cr, s, rx - 14 * scale, base + 8 * scale, 40 * scale);
        }
    }
    if (dz(s)) {
        palm(cr, 60, 258, 96);
        barrel(cr, 430, 250);
        barrel(cr, 452, 254);
    } else {
        tree(cr, s, 60, 258, 100);
        bench(cr, 408, 252, 50);
    }
}

// Lays sky and skyline itself instead of calling backdrop, because grass takes the place of the
// paving.
void place_park(cairo_t* cr, const Style& s, int w, int h) {
    sky(cr, s, w);
    skyline(cr, s, w);
    cairo_rectangle(cr, 0, kHorizon, w, h - kHorizon);
    fill_linear(cr, 0, kHorizon, 0, h, {{0, hex(0x6AAA4A)}, {1, hex(0x2E6A22)}});
    cairo_new_path(cr);
    // A gravel path curving away.
    cairo_move_to(cr, 170, h);
    // The path narrows from 170 units at the bottom edge to 10 at the horizon, then the second
    // curve brings its right side back down.
    cairo_curve_to(cr, 220, 210, 290, 190, 248, kHorizon);
    cairo_line_to(cr, 258, kHorizon);
    cairo_curve_to(cr, 320, 190, 280, 220, 340, h);
    cairo_close_path(cr);
    fill_linear(cr, 0, kHorizon, 0, h, {{0, hex(0xE8DCC0)}, {1, hex(0xC8B890)}});
    cairo_new_path(cr);
    // A rotunda.
    double cx = 250, base = 160;
    ellipse(cr, cx, base, 46, 8);
    fill_flat(cr, s.wall_dark);
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        // Six columns centred from 214 to 286. The beam drawn next spans y 104 to 111 and hides
        // their tops at 110.
        double x = cx - 36 + i * 14.4;
        cairo_rectangle(cr, x - 3, base - 50, 6, 50);
        fill_linear(cr, x - 3, 0, x + 3, 0, {{0, hex(0xFFFFFF)}, {1, s.wall_dark}});
        cairo_new_path(cr);
    }
    cairo_rectangle(cr, cx - 44, base - 56, 88, 7);
    fill_flat(cr, s.trim);
    cairo_new_path(cr);
    dome(cr, cx, base - 56, 44, s.roof, s.trim);
    // The remainder staggers the feet: x of 40, 110, 390 and 460 gives bases of 200, 210, 190 and
    // 200.
    for (double tx : {40.0, 110.0, 390.0, 460.0}) tree(cr, s, tx, 190 + std::fmod(tx, 30), 90);
    cypress(cr, 170, 176, 70);
    cypress(cr, 330, 176, 70);
    bench(cr, 96, 236, 54);
    bench(cr, 360, 240, 54);
    flower_pot(cr, 200, 250, hex(0xE02040));
    flower_pot(cr, 300, 252, hex(0xF0D020));
    lamp(cr, s, 150, 250, 50);
    lamp(cr, s, 350, 250, 50);
}

void place_inn(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    side_buildings(cr, s, 0);
    main_building(cr, s, dz(s) ? "Постоялый двор" : "Гостиница", dz(s) ? Flat : Gable, 200, 110);
    // A lantern by the door, barrels and a bench.
    lamp(cr, s, 190, 214, 40);
    barrel(cr, 330, 214);
    barrel(cr, 352, 218);
    // The third barrel stands on the other two: it is centred between them, and its foot at 196 is
    // about where their tops are (192 and 196), so it is drawn last.
    barrel(cr, 341, 196);
    bench(cr, 140, 236, 46);
}

void place_station(cairo_t* cr, const Style& s, int w, int h) {
    sky(cr, s, w);
    skyline(cr, s, w);
    ground(cr, s, w, h);
    building(cr, s, {110, 150, 280, 74, dz(s) ? Flat : Pediment, 2, 8, true});
    if (dz(s)) {
        dome(cr, 250, 72, 26, s.roof, s.trim);
        minaret(cr, s, 110, 150, 96);
        minaret(cr, s, 390, 150, 96);
    } else {
        // The tower's foot at 76 is the station's wall top, 150 - 74. The clock below is centred
        // on this tower at y = 56, or sits on the wall at 94 when there is no tower.
        building(cr, s, {222, 76, 56, 40, Tower, 0, 0, false});
    }
    clock_face(cr, 250, dz(s) ? 94 : 56, 9);
    sign(cr, s, 250, 116, "Вокзал", 14);
    // Platform edge, the track and a train standing at the platform.
    cairo_rectangle(cr, 0, 186, w, 8);
    fill_linear(cr, 0, 186, 0, 194, {{0, shade(s.ground, 0.3)}, {1, shade(s.ground_dark, -0.3)}});
    cairo_new_path(cr);
    // Covers the paving below the platform with the track bed, so it must come before the rails
    // and the train.
    cairo_rectangle(cr, 0, 194, w, h - 194.0);
    fill_linear(cr, 0, 194, 0, h, {{0, hex(0x7A6A58)}, {1, hex(0x5A4A3A)}});
    cairo_new_path(cr);
    rails(cr, w, 214);
    // Train and rails share y = 214, since train treats its base as the line where the wheels
    // touch.
    train(cr, s, 150, 214);
    lamp(cr, s, 60, 184, 50);
    lamp(cr, s, 440, 184, 50);
}

void place_shop(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    side_buildings(cr, s, 1);
    main_building(cr, s, dz(s) ? "Магазин" : "Государственный магазин", dz(s) ? Dome : Pediment,
                  210, 100);
    awning(cr, 150, 136, 200, dz(s) ? hex(0xC83A22) : hex(0x1E3E8A), hex(0xF4ECD8));
    // Goods on display: a shield, a sword and a helmet on a table.
    cairo_rectangle(cr, 170, 204, 160, 8);
    fill_linear(cr, 0, 204, 0, 212, {{0, hex(0xA06A3A)}, {1, hex(0x5A3418)}});
    cairo_new_path(cr);
    cairo_move_to(cr, 200, 204);
    cairo_curve_to(cr, 200, 176, 226, 176, 226, 176);
    cairo_curve_to(cr, 226, 196, 213, 204, 213, 204);
    cairo_close_path(cr);
    fill_flat(cr, hex(0xA01E22));
    stroke(cr, hex(0xE0B040), 2);
    cairo_new_path(cr);
    crossed_swords(cr, 262, 186, 36);
    // Angles from pi to 2 pi give the upper half of the circle, because y grows downward; closing
    // the path makes the helmet's flat rim.
    cairo_arc(cr, 305, 196, 9, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fill_linear(cr, 296, 0, 314, 0, {{0, hex(0xFFFFFF)}, {1, hex(0x6A7480)}});
    stroke(cr, hex(0x202830), 1);
    cairo_new_path(cr);
    crate(cr, 360, 230, 22);
    crate(cr, 380, 230, 18);
}

void place_flowers(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    side_buildings(cr, s, 2);
    main_building(cr, s, "Цветы и подарки", dz(s) ? Flat : Gable, 200, 100);
    awning(cr, 155, 136, 190, hex(0xE04A8A), hex(0xFFF0F6));
    const Rgb petals[] = {hex(0xE02040), hex(0xF0D020), hex(0xFFFFFF), hex(0xB040E0),
                          hex(0xFF8A20)};
    // Eight pots alternate between two depths, and the five colours wrap round, so the first three
    // appear twice.
    for (int i = 0; i < 8; ++i) flower_pot(cr, 150 + i * 28, 232 + (i % 2) * 6, petals[i % 5]);
    if (dz(s)) palm(cr, 430, 240, 70);
}

void place_trade(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    side_buildings(cr, s, 3);
    main_building(cr, s, "Комиссионный магазин", dz(s) ? Flat : Pediment, 220, 100);
    scales(cr, 250, 120, 16);
    crate(cr, 150, 236, 24);
    crate(cr, 176, 236, 20);
    barrel(cr, 340, 236);
    crate(cr, 354, 236, 18);
}

void place_smithy(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    side_buildings(cr, s, 4);
    main_building(cr, s, "Кузница", dz(s) ? Flat : Gable, 190, 100);
    // Chimney with smoke.
    cairo_rectangle(cr, 300, 62, 16, 30);
    fill_linear(cr, 300, 0, 316, 0, {{0, hex(0x9A6A4A)}, {1, hex(0x4A2A1A)}});
    stroke(cr, hex(0x2A1408), 0.8);
    cairo_new_path(cr);
    smoke(cr, 306, 54);
    forge_fire(cr, 190, 236, 54, 36);
    anvil(cr, 300, 240);
    // Hammer leaning on the anvil.
    cairo_save(cr);
    cairo_translate(cr, 322, 226);
    cairo_rotate(cr, 0.5);
    cairo_rectangle(cr, -1.5, -2, 3, 22);
    fill_flat(cr, hex(0x6A4420));
    cairo_new_path(cr);
    cairo_rectangle(cr, -7, -6, 14, 6);
    fill_linear(cr, 0, -6, 0, 0, {{0, hex(0xC8C8D0)}, {1, hex(0x3A3A42)}});
    cairo_new_path(cr);
    cairo_restore(cr);
    crossed_swords(cr, 250, 122, 30);
}

void place_bank(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    side_buildings(cr, s, 5);
    // These four numbers drive the whole facade. Emblem, sign and gable tip use x = 250 directly,
    // which is x + wd / 2, so the three must change together.
    double x = 145, wd = 210, base = 190, top = 96;
    // Steps.
    for (int i = 0; i < 3; ++i) {
        // Each higher step is 5 narrower on both sides. The topmost starts at base - 10, exactly
        // where the wall ends.
        cairo_rectangle(cr, x - 10 + i * 5, base - i * 5, wd + 20 - i * 10, 5);
        fill_linear(cr, 0, base - i * 5, 0, base - i * 5 + 5,
                    {{0, shade(s.wall, 0.3)}, {1, s.wall_dark}});
        stroke(cr, shade(s.wall_dark, -0.3), 0.6);
        cairo_new_path(cr);
    }
    cairo_rectangle(cr, x, top, wd, base - 10 - top);
    fill_linear(cr, 0, top, 0, base, {{0, shade(s.wall, 0.2)}, {1, shade(s.wall, -0.15)}});
    cairo_new_path(cr);
    // Columns.
    for (int i = 0; i < 6; ++i) {
        // Column centres run from 159 to 341 in steps of 36.4, leaving 14 at each end of the wall.
        double cx = x + 14 + i * (wd - 28) / 5.0;
        cairo_rectangle(cr, cx - 6, top + 8, 12, base - 18 - top);
        fill_linear(cr, cx - 6, 0, cx + 6, 0,
                    {{0, s.wall_dark}, {0.35, hex(0xFFFFFF)}, {1, shade(s.wall_dark, -0.2)}});
        stroke(cr, shade(s.wall_dark, -0.3), 0.6);
        cairo_new_path(cr);
        cairo_rectangle(cr, cx - 8, top + 4, 16, 5);
        cairo_rectangle(cr, cx - 8, base - 14, 16, 4);
        fill_flat(cr, s.trim);
        cairo_new_path(cr);
    }
    poly(cr, {x - 8, top + 2, 250, top - 40, x + wd + 8, top + 2});
    fill_linear(cr, 0, top - 40, 0, top, {{0, shade(s.wall, 0.3)}, {1, s.wall_dark}});
    stroke(cr, s.trim, 2);
    cairo_new_path(cr);
    coin_emblem(cr, 250, top - 16, 12);
    sign(cr, s, 250, top + 22, "Банк", 16);
    if (dz(s)) {
        palm(cr, 106, 246, 64);
        palm(cr, 384, 246, 64);
    } else {
        cypress(cr, 112, 246, 60);
        cypress(cr, 388, 246, 60);
    }
}

void place_healer(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    side_buildings(cr, s, 6);
    main_building(cr, s, "Лекарь", dz(s) ? Dome : Gable, 180, 100);
    green_cross(cr, 200, 120, 12);
    green_cross(cr, 300, 120, 12);
    // A cauldron with green steam.
    cairo_arc(cr, 330, 222, 16, 0, M_PI);
    cairo_close_path(cr);
    fill_linear(cr, 314, 0, 346, 0, {{0, hex(0x5A5A5A)}, {1, hex(0x101010)}});
    cairo_new_path(cr);
    // The ellipse covers the flat cut of the half circle, so the bowl looks full and seen slightly
    // from above.
    ellipse(cr, 330, 222, 16, 4);
    fill_flat(cr, hex(0x40D060));
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 326 + i * 5, 208 - i * 10, 5 + i * 2, 0, 2 * M_PI);
        fill_flat(cr, hex(0xA0F0B0), 0.6);
        cairo_new_path(cr);
    }
    flower_pot(cr, 160, 236, hex(0x60C060));
    flower_pot(cr, 184, 240, hex(0xFFFFFF));
}

void place_gallery(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    side_buildings(cr, s, 7);
    main_building(cr, s, "Галерея образов", dz(s) ? Dome : Pediment, 220, 100);
    easel(cr, 150, 252, 64, hex(0x7AA8D8), hex(0xA01E22));
    easel(cr, 350, 252, 64, hex(0xE8C890), hex(0x1E6A3A));
    frame_picture(cr, 180, 124, 26, 32, hex(0x5A4A8A), hex(0xE0B040));
    frame_picture(cr, 294, 124, 26, 32, hex(0x8A5A3A), hex(0x3A3A3A));
}

void place_clans(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    side_buildings(cr, s, 8);
    main_building(cr, s, "Зал кланов", dz(s) ? Flat : Tower, 220, 104);
    const Rgb cols[] = {hex(0xC02020), hex(0x2050C0), hex(0x208A40),
                        hex(0x7A2A9A), hex(0x101010), hex(0xE0B030)};
    // Banners alternate between two heights. The last one, on a light gold cloth, gets a dark star
    // where the others get a light one.
    for (int i = 0; i < 6; ++i)
        banner(cr, 150 + i * 40, 196 - (i % 2) * 8, 44, cols[i],
               i == 5 ? hex(0x101010) : hex(0xF0F0F0));
}

void place_arena(cairo_t* cr, const Style& s, int w, int h) {
    backdrop(cr, s, w, h);
    side_buildings(cr, s, 9);
    arena(cr, s, 250, 200, 260, 110);
    sign(cr, s, 250, 204, dz(s) ? "Бойцовский зал" : "Арена", 14);
    crossed_swords(cr, 250, 70, 34);
    if (dz(s)) {
        palm(cr, 90, 250, 70);
        palm(cr, 410, 250, 70);
    }
}

// The place's composition at the scene's own size, 500 x 260.
void compose(cairo_t* cr, const Style& s, Place place) {
    // These must agree with the 500 and 260 that draw_scene divides by and with the 260 in
    // persp_x.
    const int W = 500, H = 260;
    // There is no default: a value outside the listed cases draws nothing, and only the frame
    // appears.
    switch (place) {
        case Place::Main:
            return place_main(cr, s, W, H);
        case Place::Strasch:
            // DedodaZoze's street is a dark crooked lane; the Capital's an avenue of chimeras.
            return dz(s) ? place_dark_lane(cr, W, H) : place_monster_avenue(cr, s, W, H);
        case Place::Park:
            return place_park(cr, s, W, H);
        case Place::Nutr:
            return place_inn(cr, s, W, H);
        case Place::NutrSmall:
            return place_room(cr, s, RoomSize::small);
        case Place::NutrMedium:
            return place_room(cr, s, RoomSize::medium);
        case Place::NutrBig:
            return place_room(cr, s, RoomSize::big);
        case Place::Vokz:
            return place_station(cr, s, W, H);
        case Place::Shop:
            return place_shop(cr, s, W, H);
        case Place::Shopcv:
            return place_flowers(cr, s, W, H);
        case Place::Trade:
            return place_trade(cr, s, W, H);
        case Place::Kuz:
            return place_smithy(cr, s, W, H);
        case Place::Bank:
            return place_bank(cr, s, W, H);
        case Place::Heal:
            return place_healer(cr, s, W, H);
        case Place::Obrazi:
            return place_gallery(cr, s, W, H);
        case Place::Clani:
            return place_clans(cr, s, W, H);
        case Place::Zayavka:
            return place_arena(cr, s, W, H);
    }
}

}  // namespace picgen::scene

namespace picgen {

// Any city other than Dedoda gets the Capital's style. The scene is stretched to w by h without
// keeping its proportions, so 1000 x 260 doubles widths only. Save and restore leave the caller's
// transformation as it was.
void draw_scene(cairo_t* cr, int w, int h, City city, Place place) {
    const scene::Style& s = city == City::Dedoda ? scene::kDedoda : scene::kCapital;
    cairo_save(cr);
    cairo_scale(cr, w / 500.0, h / 260.0);
    scene::compose(cr, s, place);
    // A thin frame so the picture sits well on any page.
    cairo_rectangle(cr, 0.5, 0.5, 499, 259);
    stroke(cr, scene::dz(s) ? hex(0x6A4A24) : hex(0x1E3E8A), 1);
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace picgen
