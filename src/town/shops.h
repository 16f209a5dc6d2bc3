// The state shops of both cities: the DedodaZoze shop by departments, the nineteen CapitalCity
// sections, buying one or several items, and selling to the state at half price. The flower
// shops buy through the same purchase.
#pragma once

#include <string>
#include <string_view>

#include "pages/command.h"
#include "world/place.h"

namespace rg {

struct World;
struct player;
struct item;

// The colour of the rows of one list: the first advance gives "#C7C7C7", every further one
// the other of "#C7C7C7" and "#D5D5D5".
class RowColour {
  public:
    std::string_view advance() {
        grey_ = !grey_;
        return current();
    }
    // The colour of the last advance.
    std::string_view current() const { return grey_ ? "#C7C7C7" : "#D5D5D5"; }

  private:
    bool grey_ = false;
};

// The catalogue entry a URL names by its index when it is on sale (an index within the catalogue
// whose entry has a shortname), else nullptr.
const item* item_on_sale(const World& w, const Command& c, size_t arg);

// Buys `count` copies of catalogue entry it for credits (or euro-credits) of the user. Every
// copy is paid before it is added; buying stops at the first copy the balance does not cover or
// the backpack cannot hold, with its message. A count of 0 or less buys nothing. What was
// bought is kept in w.last_purchase for the page that follows.
void buy_copies(World& w, const item& it, int count, bool euro);

// The line a shop row of catalogue entry `index` opens its description with right after a
// purchase of it: the item and how many were bought. Empty for every other row. The row carries
// the id "bought", which the page scrolls into view.
std::string purchase_note(const World& w, size_t index);

// A page of goods (a department, a section): the list put in as show_list_page does, with the
// figure drawn plain, and the purchase the list named forgotten, so that only the page right
// after a purchase names it.
void show_goods_page(World& w, Command& c, const Place& place, std::string_view template_file,
                     std::string_view placeholder, const std::string& list);

// The commands of the shops' own pages: a DedodaZoze department ("shop=<slot>;<kind>;") and a
// section of CapitalCity's shop ("shopcap<n>").
std::string department_command(int slot, int weapon_kind);
std::string section_command(int n);

// The count argument of a buy command: a whole number 1 to 65535, or 0 for any other text.
int buy_count(const Command& c, size_t arg);

// `shop` a;b: the DedodaZoze department of the items of slot a and kind b.
void shop_department_page(World& w, Command& c);
// `shopcap1` ... `shopcap19`: a section of the CapitalCity shop.
void shop_section_page(World& w, Command& c);
// `buy` index;count (credits) and `buyart` index;count (euro-credits), back to the department.
void buy_for_credits(World& w, Command& c);
void buy_artefact(World& w, Command& c);
// `buycap1` ... `buycap19` index;count, back to the section.
void buy_in_shop_section(World& w, Command& c);
// `prodgos`, `prodgoscap`: the backpack for sale at half price.
void sell_page(World& w, Command& c);
// `dropItemprod` / `dropItemprodcap` entry: sells the entry for half its price.
void sell_to_state(World& w, Command& c);
// `prod` entry: throws the entry away for nothing.
void discard_item(World& w, Command& c);

}  // namespace rg
