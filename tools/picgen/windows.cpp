#include "fixed.h"
#include "paint.h"
namespace picgen {
void draw_login_window(cairo_t* cr, int w, int h) { cairo_rectangle(cr,0,0,w,h); fill_flat(cr, hex(0x808080)); }
void draw_creation_window(cairo_t* cr, int w, int h) { cairo_rectangle(cr,0,0,w,h); fill_flat(cr, hex(0x808080)); }
void draw_about_picture(cairo_t* cr, int w, int h) { cairo_rectangle(cr,0,0,w,h); fill_flat(cr, hex(0x808080)); }
void draw_text_button(cairo_t* cr, int w, int h, const std::string&) { cairo_rectangle(cr,0,0,w,h); fill_flat(cr, hex(0x808080)); }
void draw_close_button(cairo_t* cr, int w, int h) { cairo_rectangle(cr,0,0,w,h); fill_flat(cr, hex(0x808080)); }
}
