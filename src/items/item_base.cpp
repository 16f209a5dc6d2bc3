// Reading the item base. The keys are tried in a fixed order: the special keys of the table
// below first, then the "n_" prefix (stat requirements), the "b_" prefix and the plain
// property keys. So "b_attacks" is looked up as the property "attacks" and fails; attacks come
// from the `itype` line instead.
#include "items/item_base.h"

#include <climits>
#include <optional>

#include "base/cp1251.h"
#include "system/files.h"
#include "base/text.h"
#include "items/keys.h"
#include "world/world.h"

namespace rg {
namespace {

enum class Action : uint8_t {
    n_level,
    name,
    cost,
    flag,
    itype,
    bazar,
    shortname,
    n_endurance,
    durability,
    ignored,
    set_member,
};

struct SpecialKey {
    std::string_view key;
    Action action;
    uint8_t set = 0;             // index into item_sets for set_member
    bool item::*flag = nullptr;  // the flag a flag key sets; its value is ignored
};

// The special keys in the order they are compared.
constexpr auto kSpecialKeys = std::to_array<SpecialKey>({
    {"n_level", Action::n_level},
    {"name", Action::name},
    {"cost", Action::cost},
    {"pod", Action::flag, 0, &item::pod},
    {"art", Action::flag, 0, &item::art},
    {"pos", Action::flag, 0, &item::pos},
    {"itype", Action::itype},
    {"bazar", Action::bazar},
    {"shortname", Action::shortname},
    {"n_endurance", Action::n_endurance},
    {"second_weapon", Action::flag, 0, &item::second_weapon},
    {"durability", Action::durability},
    {"n_alignment", Action::ignored},
    {"new", Action::ignored},
    {"two_handled", Action::flag, 0, &item::two_handled},
    {"elita", Action::flag, 0, &item::elita},
    {"complectjer", Action::set_member, 0},
    {"complectzak", Action::set_member, 1},
    {"complectkrov", Action::set_member, 2},
    {"complectpauk", Action::set_member, 3},
    {"complectbl", Action::set_member, 4},
    {"complectlas", Action::set_member, 8},
    {"complectfear", Action::set_member, 9},
    {"complectzab", Action::set_member, 10},
    {"complectgold", Action::set_member, 11},
    {"complectos", Action::set_member, 7},
    {"complectles", Action::set_member, 5},
    {"complectsum", Action::set_member, 12},
    {"complectuv", Action::set_member, 13},
    {"complectdark", Action::set_member, 14},
    {"complectus", Action::set_member, 15},
    {"complectjar", Action::set_member, 16},
    {"complectogon", Action::set_member, 6},
    {"foreign1", Action::flag, 0, &item::foreign1},
    {"description", Action::ignored},
    {"part_of", Action::ignored},
    {"b_blocks", Action::ignored},
    {"b_mana_expense", Action::ignored},
    {"b_mana_regen", Action::ignored},
    {"b_health_regen", Action::ignored},
});
static_assert(kSpecialKeys.size() == 16 + 17 + 1 + 6);

constexpr bool set_keys_match() {
    for (const SpecialKey& k : kSpecialKeys)
        if (k.action == Action::set_member && item_sets[k.set].key != k.key) return false;
    return true;
}
static_assert(set_keys_match(), "every set key marks its own set");

// How an itype line sets the weapon kind.
enum class Kind : uint8_t { kept, fixed, offset };

struct ItypeRow {
    int from, to;  // the itype values of the row
    int32_t slot;
    Kind kind_rule;
    int32_t kind;  // the fixed kind, or what is added to the itype value
    int16_t attacks = 0;
    int16_t blocks = 0;
};

// clang-format off
constexpr auto kItypes = std::to_array<ItypeRow>({
    {INT_MIN, 5, 1, Kind::offset, 0, 1},  // negative values fall into the first row
    {6, 6, 12, Kind::kept, 0},
    {7, 7, 7, Kind::kept, 0},
    {8, 8, 13, Kind::kept, 0},
    {9, 10, 2, Kind::offset, -7},
    {11, 11, 0, Kind::fixed, 0},
    {12, 12, 6, Kind::kept, 0},
    {13, 13, 3, Kind::kept, 0},
    {14, 14, 11, Kind::kept, 0, 0, 2},
    {15, 15, 4, Kind::kept, 0},
    {16, 16, 5, Kind::kept, 0},
    {17, 17, 8, Kind::kept, 0},
    {18, 21, 1, Kind::offset, -12, 1},
    {30, 32, 1, Kind::offset, -20, 1},
    {33, 33, 14, Kind::kept, 0},
    {34, 34, 15, Kind::kept, 0},
    {40, 42, 1, Kind::offset, -27, 1},
    {43, 43, 12, Kind::fixed, 1},
    {44, 44, 7, Kind::fixed, 1},
    {45, 45, 13, Kind::fixed, 1},
    {46, 46, 2, Kind::fixed, 1},
    {47, 47, 0, Kind::fixed, 1},
    {48, 48, 6, Kind::fixed, 1},
    {49, 49, 3, Kind::fixed, 1},
    {50, 50, 11, Kind::fixed, 1, 0, 2},
    {51, 51, 4, Kind::fixed, 1},
    {52, 52, 5, Kind::fixed, 1},
    {53, 53, 8, Kind::fixed, 1},
    {54, 54, 14, Kind::fixed, 1},
    {55, 55, 15, Kind::fixed, 1},
    {56, 57, 1, Kind::offset, -40, 1},
    {58, 58, 0, Kind::fixed, 2},
    {59, 59, 15, Kind::fixed, 2},
    {60, 60, 16, Kind::kept, 0},
    {61, 61, 17, Kind::fixed, 0},
});
// clang-format on

void apply_itype(item& it, int32_t v) {
    for (const ItypeRow& r : kItypes) {
        if (v < r.from || v > r.to) continue;
        it.slot = r.slot;
        if (r.kind_rule == Kind::fixed) it.weapon_kind = r.kind;
        if (r.kind_rule == Kind::offset) it.weapon_kind = v + r.kind;
        add_wrap(it.props[prop::b_attacks], r.attacks);
        add_wrap(it.props[prop::b_blocks], r.blocks);
        return;
    }
}

const SpecialKey* find_special(std::string_view key) {
    for (const SpecialKey& k : kSpecialKeys)
        if (k.key == key) return &k;
    return nullptr;
}

// Reads the lines of one file and applies them; the caller applies the price factors.
class Reader {
  public:
    explicit Reader(World& w) : w_(w) {}

    ItemBaseResult line(std::string_view text) {
        const size_t eq = text.find('=');
        // Without "=" the key is empty, which no table holds: reading stops there.
        std::string_view key =
            eq == std::string_view::npos ? std::string_view{} : text.substr(0, eq);
        value_ = eq == std::string_view::npos ? text : text.substr(eq + 1);
        key_ = key;
        if (const SpecialKey* s = find_special(key)) return special(*s);
        if (key.starts_with("n_")) return requirement(key.substr(2));
        if (key.starts_with("b_")) return property(key.substr(2));
        return property(key);
    }

  private:
    item& cur() { return w_.catalogue[static_cast<size_t>(w_.catalogue_count)]; }

    std::optional<int32_t> number() {
        if (auto v = parse_int32(value_)) return v;
        w_.platform.message("Ошибка в файле вещей: у ключа '" + cp1251_to_utf8(key_) +
                                "' значение '" + cp1251_to_utf8(value_) +
                                "' не целое число. Чтение файла прервано.",
                            BoxKind::warning);
        return std::nullopt;
    }

    ItemBaseResult unknown(std::string_view looked_up) {
        w_.platform.message("Ключ '" + cp1251_to_utf8(looked_up) + "' не найден!");
        return ItemBaseResult::stopped;
    }

    ItemBaseResult requirement(std::string_view stat_key) {
        int i = key_index(stat_key, stat_keys);
        if (i < 0) return unknown(stat_key);
        auto v = number();
        if (!v) return ItemBaseResult::load_error;
        cur().reqs[static_cast<size_t>(i)] = wrap16(*v);
        return ItemBaseResult::ok;
    }

    ItemBaseResult property(std::string_view prop_key) {
        int i = key_index(prop_key, property_keys);
        if (i < 0) return unknown(prop_key);
        auto v = number();
        if (!v) return ItemBaseResult::load_error;
        cur().props[static_cast<size_t>(i)] = wrap16(*v);
        return ItemBaseResult::ok;
    }

    ItemBaseResult new_entry() {
        if (static_cast<size_t>(w_.catalogue_count) + 1 >= w_.catalogue.size()) {
            w_.platform.message("Ошибка в файле вещей: в нём больше " +
                                    itos(static_cast<long long>(w_.catalogue.size()) - 1) +
                                    " вещей. Чтение файла прервано.",
                                BoxKind::warning);
            return ItemBaseResult::load_error;
        }
        ++w_.catalogue_count;
        cur().name = cp1251_to_utf8(value_);
        return ItemBaseResult::ok;
    }

    ItemBaseResult special(const SpecialKey& s) {
        item& it = cur();
        switch (s.action) {
            case Action::name:
                return new_entry();
            case Action::bazar:
                it.bazar = cp1251_to_utf8(value_);
                return ItemBaseResult::ok;
            case Action::shortname:
                it.shortname = cp1251_to_utf8(value_);
                return ItemBaseResult::ok;
            case Action::flag:
                it.*s.flag = true;
                return ItemBaseResult::ok;
            case Action::set_member:
                it.sets[s.set] = true;
                return ItemBaseResult::ok;
            case Action::ignored:
                return ItemBaseResult::ok;
            default:
                break;
        }
        auto v = number();
        if (!v) return ItemBaseResult::load_error;
        switch (s.action) {
            case Action::n_level:
                it.n_level = *v;
                break;
            case Action::cost:
                it.cost = *v;
                it.props[prop::cost] = wrap16(*v);
                break;
            case Action::itype:
                apply_itype(it, *v);
                break;
            case Action::n_endurance:
                it.reqs[stat::vinos] = wrap16(*v);
                break;
            case Action::durability:
                it.durability = static_cast<uint16_t>(*v);
                break;
            default:
                break;
        }
        return ItemBaseResult::ok;
    }

    World& w_;
    std::string_view key_, value_;
};

void apply_price_factors(World& w) {
    for (size_t i = 0; i <= static_cast<size_t>(w.catalogue_count) && i < w.catalogue.size(); ++i) {
        item& it = w.catalogue[i];
        if (it.foreign1) it.cost *= 2;
        if (it.elita) it.cost *= 5;
    }
}

}  // namespace

ItemBaseResult load_item_base(World& w, const std::string& path) {
    std::string bytes;
    if (!read_file_bytes(path, bytes)) return ItemBaseResult::unreadable;
    Reader reader(w);
    // The caption shows the count of items read; it changes only on a `name` line, so it is
    // set when the count differs from the one shown.
    int shown = -1;
    std::string_view rest = bytes;
    while (!rest.empty()) {
        if (w.catalogue_count != shown) {
            shown = w.catalogue_count;
            w.platform.set_caption(itos(shown));
        }
        size_t nl = rest.find('\n');
        std::string_view line = rest.substr(0, nl);
        rest = nl == std::string_view::npos ? std::string_view{} : rest.substr(nl + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        ItemBaseResult r = reader.line(line);
        if (r != ItemBaseResult::ok) return r;
    }
    apply_price_factors(w);
    return ItemBaseResult::ok;
}

std::string item_base_path(const std::string& base_path) {
    // The game has always joined them with a backslash, which Windows takes as a separator;
    // here only "/" is one, so the forward slash keeps the file where the game looks for it.
    return base_path + "/itemsBase.txt";
}

}  // namespace rg
