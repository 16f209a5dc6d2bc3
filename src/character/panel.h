// The character panel: the placeholders of the user's character (and numbered ones of any
// character) that every game page may hold, as one table for the page engine's pass:
// fill_placeholders(w, page, character_panel()) of pages/placeholders.h fills a page.
#pragma once

#include <span>

#include "pages/placeholders.h"

namespace rg {

// Every placeholder of the panel with what fills it, in the order they are filled.
std::span<const PagePlaceholder> character_panel();

}  // namespace rg
