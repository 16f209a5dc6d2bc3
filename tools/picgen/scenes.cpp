#include "fixed.h"
#include "paint.h"
namespace picgen {
void draw_scene(cairo_t* cr, int w, int h, City, Place) { cairo_rectangle(cr,0,0,w,h); fill_flat(cr, hex(0x808080)); }
}
