/*
 * Turns a character into "|"-separated fields and back, and moves that text between the world and
 * files in the game folder. Saving goes from save_game through write_save and save_file_bytes to
 * save_text, then the text is encoded as CP1251, scrambled and written over the file; load_game
 * and read_save go the opposite way. Fields carry no names on disk, so writer and reader must list
 * them in the same order. Loading fills a separate LoadedGame and hands it over only after the
 * checks have passed. World::saved_state keeps the text of the last saved or loaded character for
 * unsaved_changes to compare with.
 */
#include "storage/savefile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "base/cp1251.h"
#include "base/money.h"
#include "base/text.h"
#include "character/names.h"
#include "character/trade_rows.h"
#include "items/catalogue.h"
#include "items/keys.h"
#include "storage/password.h"
#include "system/files.h"
#include "system/utf8_path.h"
#include "world/world.h"

namespace rg {
namespace {

constexpr std::string_view kVersion = "2.0";
constexpr std::string_view kExtensionMark = "ext";
// Counts the fields after the mark and after this number itself; it must equal what
// write_extension emits, or the reader refuses the file.
constexpr int kExtensionFields = 11;
// The group sizes must match the calls in write_item and write_effect one for one: the reader
// judges the file's length by them before it reads a group.
constexpr size_t kItemFields = 28;
constexpr size_t kEffectFields = 14;
constexpr size_t kTailFields = 1 + kStatCount;  // hp and the stats

FileResult failure(std::string message) {
    return {false, std::move(message)};
}

// ---------------------------------------------------------------------------------------------
// Writing

class FieldWriter {
  public:
    explicit FieldWriter(char separator) : separator_(separator) { out_.reserve(4096); }

    // "|" cannot occur inside a field; the input paths replace it already, this keeps a file
    // sound whatever reaches the record.
    void text(std::string_view t) {
        if (t.find('|') == std::string_view::npos)
            out_ += t;
        else
            out_ += field_text(t);
        out_ += '|';
    }
    void integer(long long v) { end(std::to_string(v)); }
    void unsigned32(uint32_t v) { end(std::to_string(v)); }
    // A value that is not finite would make the file unreadable; it is kept as 0.
    void real(double v) { end(format_general(std::isfinite(v) ? v : 0.0, separator_)); }
    void boolean(bool b) { end(b ? "true" : "false"); }

    std::string take() { return std::move(out_); }

  private:
    void end(const std::string& s) {
        out_ += s;
        out_ += '|';
    }
    char separator_;
    std::string out_;
};

// The account and four of the flags come from u, so each group carries the same copies of them. A
// field added or moved here but not in read_item would shift everything behind it.
void write_item(FieldWriter& f, const item& it, const player& u) {
    const bankir& b = u.bank[1];
    f.text(it.shortname);
    f.integer(it.wear);
    f.integer(it.durability);
    f.integer(it.props[prop::min_damage]);
    f.integer(it.props[prop::max_damage]);
    f.integer(b.schet);
    f.integer(b.balance_kr);
    f.integer(b.balance_ekr);
    f.text(b.notepad);
    f.text(b.passschet);
    f.text(it.magic.spell);
    f.text(it.magic.spell_title);
    f.integer(it.magic.spell_value1);
    f.integer(it.magic.spell_power);
    f.integer(it.magic.spare);
    f.integer(it.magic.charge_mode);
    f.integer(it.magic.charges_used);
    f.integer(it.magic.charges_max);
    f.integer(it.magic.chance);
    f.text(it.engraving);
    f.boolean(it.magic.cast_with_hit);
    f.boolean(it.sharpened5);
    f.boolean(it.sharpened10);
    f.boolean(u.extra_flag);
    f.boolean(u.in_clan);
    f.boolean(u.clan_head);
    f.boolean(u.effects_frozen);
    f.boolean(it.magic.spell_flag2);
}

void write_effect(FieldWriter& f, const sostayanie& e) {
    // The duration goes out as its unsigned bit pattern: -1 becomes 4294967295, and read_effect
    // casts it back to -1.
    f.unsigned32(static_cast<uint32_t>(e.duration));
    f.integer(e.value1);
    f.integer(e.value2);
    f.integer(e.value3);
    f.integer(e.value4);
    f.integer(e.value5);
    f.integer(e.heal);
    f.text(e.key1);
    f.text(e.key2);
    f.text(e.key3);
    f.text(e.key4);
    f.text(e.key5);
    f.text(e.source);
    f.text(e.title);
}

// Written even for a character with no items: the account and flags otherwise live only in the
// item groups and would be lost with an empty inventory. The osob values have no other place in
// the file.
void write_extension(FieldWriter& f, const player& u) {
    const bankir& b = u.bank[1];
    f.text(kExtensionMark);
    f.integer(kExtensionFields);
    f.integer(b.schet);
    f.integer(b.balance_kr);
    f.integer(b.balance_ekr);
    f.text(b.notepad);
    f.text(b.passschet);
    f.boolean(u.extra_flag);
    f.boolean(u.in_clan);
    f.boolean(u.clan_head);
    f.boolean(u.effects_frozen);
    f.integer(u.osob[osob::zapas]);
    f.integer(u.free_osob);
}

// ---------------------------------------------------------------------------------------------
// Reading

struct LoadError {
    // Text for the player, without the file name; read_save catches the error and puts the reason
    // into its own message.
    std::string reason;
};

// Splits the text once, then hands the fields out in order. They are views into the text given to
// the constructor, which must outlive the reader. "a||b" gives "a", an empty field and "b".
class FieldReader {
  public:
    explicit FieldReader(std::string_view text) {
        size_t start = 0;
        for (size_t bar = text.find('|'); bar != std::string_view::npos;
             bar = text.find('|', start)) {
            fields_.push_back(text.substr(start, bar - start));
            start = bar + 1;
        }
        // The empty piece after the last "|" is not a field; anything else there is one.
        if (start < text.size()) fields_.push_back(text.substr(start));
    }

    size_t size() const { return fields_.size(); }
    size_t remaining() const { return fields_.size() - pos_; }
    // Counts from 1 and names the field about to be read. Code that reports a bad value takes it
    // before reading, since raw moves on.
    size_t number() const { return pos_ + 1; }

    std::string_view raw(std::string_view what) {
        if (pos_ >= fields_.size())
            throw LoadError{"файл обрывается перед полем " + std::to_string(number()) + " (" +
                            std::string(what) + ")"};
        return fields_[pos_++];
    }
    std::string text(std::string_view what) { return std::string(raw(what)); }
    // Anything but the exact word "true" counts as false, with no error.
    bool boolean(std::string_view what) { return raw(what) == "true"; }

    template <typename T>
    T integer(std::string_view what) {
        static_assert(std::is_integral_v<T>);
        const size_t n = number();
        std::string_view s = raw(what);
        long long v = 0;
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The whole field must be a number that fits T. For uint16_t, "12x" stops before its end
        // and "70000" parses but is out of range; without the range test the cast would turn it
        // into 4464.
        if (s.empty() || ec != std::errc() || ptr != s.data() + s.size() ||
            v < static_cast<long long>(std::numeric_limits<T>::min()) ||
            v > static_cast<long long>(std::numeric_limits<T>::max()))
            throw bad_number(n, what);
        return static_cast<T>(v);
    }
    uint32_t unsigned32(std::string_view what) { return integer<uint32_t>(what); }
    double real(std::string_view what) {
        const size_t n = number();
        auto v = parse_double(raw(what));
        if (!v) throw bad_number(n, what);
        return *v;
    }

  private:
    static LoadError bad_number(size_t n, std::string_view what) {
        return LoadError{"поле " + std::to_string(n) + " (" + std::string(what) +
                         ") не является допустимым числом"};
    }
    std::vector<std::string_view> fields_;
    size_t pos_ = 0;
};

// What one item group of the file says, before it meets the catalogue.
struct ItemGroup {
    std::string shortname;
    uint16_t wear = 0;
    uint16_t durability = 0;
    int16_t min_damage = 0;
    int16_t max_damage = 0;
    TMagic magic;
    std::string engraving;
    bool sharpened5 = false;
    bool sharpened10 = false;
};

// The character's own fields that the classic layout repeats in every item group.
struct GroupOwned {
    bankir bank1;
    bool extra_flag = false;
    bool in_clan = false;
    bool clan_head = false;
    bool effects_frozen = false;
};

// Every call overwrites owned, so after the loop in read_fields the values of the last group
// stand.
ItemGroup read_item(FieldReader& f, GroupOwned& owned) {
    ItemGroup g;
    g.shortname = f.text("shortname");
    g.wear = f.integer<uint16_t>("wear");
    g.durability = f.integer<uint16_t>("durability");
    g.min_damage = f.integer<int16_t>("min_damage");
    g.max_damage = f.integer<int16_t>("max_damage");
    owned.bank1.schet = f.integer<int32_t>("schet");
    owned.bank1.balance_kr = f.integer<int32_t>("balance_kr");
    owned.bank1.balance_ekr = f.integer<int32_t>("balance_ekr");
    owned.bank1.notepad = f.text("notepad");
    owned.bank1.passschet = f.text("passschet");
    g.magic.spell = f.text("spell");
    g.magic.spell_title = f.text("spell_title");
    g.magic.spell_value1 = f.integer<uint16_t>("spell_value1");
    g.magic.spell_power = f.integer<uint16_t>("spell_power");
    g.magic.spare = f.integer<uint16_t>("spare");
    g.magic.charge_mode = f.integer<uint16_t>("charge_mode");
    g.magic.charges_used = f.integer<uint16_t>("charges_used");
    g.magic.charges_max = f.integer<uint16_t>("charges_max");
    g.magic.chance = f.integer<uint16_t>("chance");
    g.engraving = f.text("engraving");
    g.magic.cast_with_hit = f.boolean("cast_with_hit");
    g.sharpened5 = f.boolean("sharpened5");
    g.sharpened10 = f.boolean("sharpened10");
    owned.extra_flag = f.boolean("extra_flag");
    owned.in_clan = f.boolean("in_clan");
    owned.clan_head = f.boolean("clan_head");
    owned.effects_frozen = f.boolean("effects_frozen");
    g.magic.spell_flag2 = f.boolean("spell_flag2");
    return g;
}

sostayanie read_effect(FieldReader& f) {
    sostayanie e;
    e.duration = static_cast<int32_t>(f.unsigned32("duration"));
    e.value1 = f.integer<int16_t>("value1");
    e.value2 = f.integer<int16_t>("value2");
    e.value3 = f.integer<int16_t>("value3");
    e.value4 = f.integer<int16_t>("value4");
    e.value5 = f.integer<int16_t>("value5");
    e.heal = f.integer<int16_t>("heal");
    e.key1 = f.text("key1");
    e.key2 = f.text("key2");
    e.key3 = f.text("key3");
    e.key4 = f.text("key4");
    e.key5 = f.text("key5");
    e.source = f.text("source");
    e.title = f.text("title");
    return e;
}

// A whole file, checked, not yet applied.
struct LoadedGame {
    uint32_t play_time = 0;
    player character;
    std::vector<ItemGroup> items;
};

void read_header(FieldReader& f, LoadedGame& g) {
    player& c = g.character;
    f.raw("version");  // read and ignored: files of every version marker load alike
    g.play_time = f.unsigned32("play_time");
    c.name = f.text("name");
    // The name decides what the save file is called, so an unusable one is refused before the rest
    // is read.
    if (auto problem = stored_name_problem(c.name))
        throw LoadError{"имя персонажа не годится для имени файла: " + *problem};
    c.extra_text1 = f.text("extra_text1");
    c.extra_text2 = f.text("extra_text2");
    c.level = f.integer<int32_t>("level");
    c.transfer_count = f.integer<int32_t>("transfer_count");
    c.up = f.integer<uint8_t>("up");
    c.offer_bonus = f.integer<uint8_t>("offer_bonus");
    c.exp = f.unsigned32("exp");
    c.wins = f.integer<uint16_t>("wins");
    c.losses = f.integer<uint16_t>("losses");
    c.draws = f.integer<uint16_t>("draws");
    c.free_stats = f.integer<uint16_t>("free_stats");
    c.free_skills = f.integer<uint16_t>("free_skills");
    // Money is kept on whole hundredths; a file written with a longer fraction loads rounded.
    c.credits = round_money(f.real("credits"));
    c.euro_credits = round_money(f.real("euro_credits"));
    const size_t city_field = f.number();
    const double city = f.real("city");
    if (city != 0 && city != 1)
        throw LoadError{"поле " + std::to_string(city_field) + " (city): город может быть 0 или 1"};
    c.city = city == 1 ? City::capital : City::dedoda;
    c.obraz = f.integer<int32_t>("obraz");
    c.clan = f.integer<uint16_t>("clan");
    for (auto& slot : c.equip) slot = f.integer<uint16_t>("equip");
    const size_t count_field = f.number();
    const int32_t inv_count = f.integer<int32_t>("inv_count");
    // The count includes entry 0, so the largest accepted value means kMaxInventory - 1 items, the
    // figure in the message.
    if (inv_count < 0 || inv_count > static_cast<int32_t>(kMaxInventory))
        throw LoadError{"поле " + std::to_string(count_field) +
                        " (inv_count): число вещей должно быть от 0 до " +
                        std::to_string(kMaxInventory - 1)};
    c.inv_count = static_cast<uint16_t>(inv_count);
}

// The classic layout (and the extension group if present) into g. Throws LoadError.
void read_fields(FieldReader& f, LoadedGame& g) {
    if (f.size() == 0) throw LoadError{"файл пуст"};
    read_header(f, g);
    player& c = g.character;

    // Entry 0 is never written: inv_count 3 means two groups, for entries 1 and 2, while 0 and 1
    // both mean none. The test keeps 0 from wrapping around.
    const size_t groups = c.inv_count > 1 ? c.inv_count - 1u : 0u;
    // Two items need 2 * 28 fields, one for the effect count, and the tail. This also guarantees
    // that at least kTailFields remain after the effect count, so the subtraction below cannot
    // wrap.
    if (f.remaining() < groups * kItemFields + 1 + kTailFields)
        throw LoadError{"в файле меньше полей, чем нужно для " + std::to_string(groups) +
                        " вещей (inv_count)"};
    GroupOwned owned;  // without item groups: an empty account and no flags
    g.items.reserve(groups);
    for (size_t k = 0; k < groups; ++k) g.items.push_back(read_item(f, owned));

    const size_t effects_field = f.number();
    const int32_t effects = f.integer<int32_t>("effects");
    // Bounds the count before memory is reserved for it: with 30 fields left besides the tail, 30
    // / 14 allows two effects. Extension fields are counted in too, so this is an upper limit, not
    // an exact match.
    if (effects < 0 || static_cast<size_t>(effects) > (f.remaining() - kTailFields) / kEffectFields)
        throw LoadError{"поле " + std::to_string(effects_field) +
                        ": число действующих эффектов не сходится с длиной файла"};
    c.sost.clear();
    c.sost.reserve(static_cast<size_t>(effects));
    for (int32_t e = 0; e < effects; ++e) c.sost.push_back(read_effect(f));

    c.hp = f.real("hp");
    for (auto& s : c.stats) s = f.integer<int16_t>("stats");

    // The values from the item groups apply first; an extension group replaces them below.
    c.bank[1] = owned.bank1;
    c.extra_flag = owned.extra_flag;
    c.in_clan = owned.in_clan;
    c.clan_head = owned.clan_head;
    c.effects_frozen = owned.effects_frozen;
    // Files of the classic layout store no special abilities: the character keeps the points
    // its levels gave (one a level) to spend anew.
    c.osob[osob::zapas] = 0;
    // A level of 70000 gives 65535 points and a negative one gives 0, so the cast cannot wrap.
    c.free_osob = static_cast<uint16_t>(std::clamp<int32_t>(c.level, 0, 0xFFFF));
    if (f.remaining() == 0) return;

    if (f.raw("extension") != kExtensionMark)
        throw LoadError{"после характеристик стоят лишние данные"};
    const int32_t known = f.integer<int32_t>("extension size");
    // The declared size must cover the fields known here and reach exactly to the end of the file.
    // A group of 13 loads with its last two ignored; one of 10, or one cut short, is refused.
    if (known < kExtensionFields || static_cast<size_t>(known) != f.remaining())
        throw LoadError{"дополнительная группа полей не сходится с длиной файла"};
    c.bank[1].schet = f.integer<int32_t>("schet");
    c.bank[1].balance_kr = f.integer<int32_t>("balance_kr");
    c.bank[1].balance_ekr = f.integer<int32_t>("balance_ekr");
    c.bank[1].notepad = f.text("notepad");
    c.bank[1].passschet = f.text("passschet");
    c.extra_flag = f.boolean("extra_flag");
    c.in_clan = f.boolean("in_clan");
    c.clan_head = f.boolean("clan_head");
    c.effects_frozen = f.boolean("effects_frozen");
    c.osob[osob::zapas] = f.integer<int16_t>("osob");
    c.free_osob = f.integer<uint16_t>("free_osob");
    // Fields a later version adds after these are not this version's business.
}

// Inventory entries from the catalogue with the saved fields on top. Unknown shortnames are
// reported by the lookup, and their entries stay empty.
void build_inventory(const World& w, LoadedGame& g) {
    player& c = g.character;
    // Entry 0 stays an empty item, so there is always at least one entry, and a stored count of 0
    // is raised to 1 to agree.
    c.invent.assign(std::max<size_t>(c.inv_count, 1), empty_item());
    if (c.inv_count == 0) c.inv_count = 1;
    if (g.items.empty()) return;

    // Saves a catalogue search for each item. The keys are views into the catalogue's own strings,
    // and emplace leaves an existing key alone, so of two entries with one shortname the first
    // wins.
    std::unordered_map<std::string_view, int> first_index;
    first_index.reserve(w.catalogue.size());
    for (size_t i = 0; i < w.catalogue.size(); ++i)
        first_index.emplace(w.catalogue[i].shortname, static_cast<int>(i));

    for (size_t k = 1; k < c.inv_count; ++k) {
        const ItemGroup& src = g.items[k - 1];
        auto found = first_index.find(src.shortname);
        const int index = found != first_index.end() ? found->second : find_item(w, src.shortname);
        // An unknown item still keeps its place: closing the gap would shift later entries and
        // make worn slots point at the wrong items.
        if (index < 0 || static_cast<size_t>(index) >= w.catalogue.size()) continue;
        item& it = c.invent[k];
        // The whole catalogue entry goes in first, for what the file does not store; the saved
        // fields then replace their part of it. The opposite order would wipe them out.
        it = w.catalogue[static_cast<size_t>(index)];
        it.wear = src.wear;
        it.durability = src.durability;
        it.props[prop::min_damage] = src.min_damage;
        it.props[prop::max_damage] = src.max_damage;
        // The file has no field for spell_title2, so assigning src.magic would drop the
        // catalogue's text. It is set aside and put back.
        const std::string title2 = std::move(it.magic.spell_title2);
        it.magic = src.magic;
        it.magic.spell_title2 = title2;
        it.engraving = src.engraving;
        it.sharpened5 = src.sharpened5;
        it.sharpened10 = src.sharpened10;
    }
    // A worn slot names an owned entry or nothing.
    for (auto& slot : c.equip)
        if (slot >= c.inv_count) slot = 0;
}

// A password an older file kept in clear becomes its verifier; false when that fails.
bool protect_password(bankir& account) {
    // Digesting a verifier again would stop the real password from matching, so one already
    // converted is left alone. That makes the call repeatable, and both saving and loading make
    // it.
    if (account.passschet.empty() || is_password_verifier(account.passschet)) return true;
    auto verifier = make_password_verifier(account.passschet);
    if (!verifier) return false;
    account.passschet = std::move(*verifier);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Files

std::string io_reason(int err) {
    // The codes are read as errno values. Causes that look alike to the player share one sentence;
    // the rest show their number.
    switch (err) {
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return "на диске нет места";
        case EACCES:
        case EPERM:
        case EROFS:
            return "нет права записи в папку игры";
        case ENOENT:
        case ENOTDIR:
            return "папка игры недоступна";
        case EISDIR:
            return "на месте файла стоит папка";
        case EFBIG:
            return "файл больше, чем система разрешает записать";
        default:
            return "ошибка записи (код " + std::to_string(err) + ")";
    }
}

}  // namespace

// Lowers each byte by a shift that depends on its position, modulo 256; the length stays the same.
// A shift of 5 turns byte 3 into 254, and unscramble adds 5 to get 3 again, so both must use the
// same formula.
std::string scramble(std::string_view text) {
    std::string out(text);
    for (size_t i = 0; i < out.size(); ++i) {
        const unsigned shift = static_cast<unsigned>((i + 1) % kScrambleModulus + kScrambleAddend);
        out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) - shift);
    }
    return out;
}

// Any bytes pass through without an error; a damaged file is noticed only when its fields are
// read.
std::string unscramble(std::string_view bytes) {
    std::string out(bytes);
    for (size_t i = 0; i < out.size(); ++i) {
        const unsigned shift = static_cast<unsigned>((i + 1) % kScrambleModulus + kScrambleAddend);
        out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) + shift);
    }
    return out;
}

// The order here must mirror read_header and read_fields. The character is not changed, so
// progress_state can use the same text for comparing.
std::string save_text(const player& c, uint32_t play_time, char separator) {
    FieldWriter f(separator);
    f.text(kVersion);
    f.unsigned32(play_time);
    f.text(c.name);
    f.text(c.extra_text1);
    f.text(c.extra_text2);
    f.integer(c.level);
    f.integer(c.transfer_count);
    f.integer(c.up);
    f.integer(c.offer_bonus);
    f.unsigned32(c.exp);
    f.integer(c.wins);
    f.integer(c.losses);
    f.integer(c.draws);
    f.integer(c.free_stats);
    f.integer(c.free_skills);
    f.real(c.credits);
    f.real(c.euro_credits);
    f.real(c.city == City::capital ? 1 : 0);
    f.real(c.obraz);
    f.real(c.clan);
    for (auto slot : c.equip) f.integer(slot);
    // The smaller count keeps the loop inside the vector: inv_count 5 with 3 entries present
    // writes 3 and two item groups. Number and groups must agree, or the reader loses its place.
    const size_t count = std::min<size_t>(c.inv_count, c.invent.size());
    f.integer(static_cast<long long>(count));
    for (size_t k = 1; k < count; ++k) write_item(f, c.invent[k], c);
    f.integer(static_cast<long long>(c.sost.size()));
    for (const auto& e : c.sost) write_effect(f, e);
    f.real(c.hp);
    for (auto s : c.stats) f.integer(s);
    write_extension(f, c);
    return f.take();
}

std::string save_text(const World& w) {
    return save_text(w.user(), w.play_time, w.decimal_separator);
}

// Builds the file's content and leaves the writing to the caller. c is not const because a
// password in clear is replaced by its verifier in the character itself, and that stays so even
// when the size check then fails.
FileResult save_file_bytes(const World& w, const std::string& file_name, player& c,
                           uint32_t play_time, std::string& bytes) {
    if (auto problem = file_name_problem(file_name))
        return failure("Нельзя сохранить игру в файл \"" + file_name + "\": " + *problem);
    if (!protect_password(c.bank[1]))
        return failure("Игра не сохранена: не удалось защитить пароль банковского счёта.");
    // Encoding comes before scrambling because the shifts follow byte positions, and a Cyrillic
    // letter is two bytes in UTF-8 but one in CP1251.
    bytes = scramble(utf8_to_cp1251(save_text(c, play_time, w.decimal_separator)));
    // A file the reader would refuse is no save: the old one stays, which still loads.
    if (bytes.size() > kMaxSaveFileBytes)
        return failure("Игра не сохранена в файл \"" + file_name +
                       "\": сохранение вышло бы больше " + std::to_string(kMaxSaveFileBytes >> 20) +
                       " МБ, и его нельзя было бы загрузить. Прежнее сохранение не тронуто.");
    return {};
}

FileResult write_save(const World& w, const std::string& file_name, player& c, uint32_t play_time) {
    std::string bytes;
    if (FileResult r = save_file_bytes(w, file_name, c, play_time, bytes); !r) return r;
    if (int err = write_file_replacing(game_file_path(w, file_name), bytes))
        return failure("Не удалось сохранить игру в файл \"" + file_name + "\": " + io_reason(err) +
                       ". Прежнее сохранение не тронуто.");
    return {};
}

// Assigns c and play_time only at the very end, so every failure return leaves both as the caller
// gave them.
FileResult read_save(const World& w, const std::string& file_name, player& c, uint32_t& play_time) {
    const std::string unchanged = " Игра не изменилась.";
    if (auto problem = file_name_problem(file_name))
        return failure("Файл \"" + file_name + "\" не лежит в папке игры." + unchanged);
    const std::string path = game_file_path(w, file_name);
    const std::optional<FileState> file = regular_file_state(path);
    if (!file) return failure("Файл \"" + file_name + "\" не найден." + unchanged);
    // The size on disk is checked first, so that an oversized file is not read into memory; it is
    // tested again after reading because the file may have grown meanwhile.
    if (static_cast<uint64_t>(file->size) > kMaxSaveFileBytes)
        return failure("Файл \"" + file_name + "\" слишком велик для сохранения игры." + unchanged);
    std::string bytes;
    if (!read_file_bytes(path, bytes) || bytes.size() > kMaxSaveFileBytes)
        return failure("Не удалось прочитать файл \"" + file_name + "\"." + unchanged);

    // Undoes the steps of save_file_bytes in reverse. The text needs a variable of its own because
    // FieldReader keeps views into it.
    const std::string text = cp1251_to_utf8(unscramble(bytes));
    LoadedGame g;
    g.character = c;  // what the file does not hold stays as it was
    try {
        FieldReader fields(text);
        read_fields(fields, g);
    } catch (const LoadError& e) {
        // A reason that quotes a whole sentence brings its own full stop.
        const std::string stop = e.reason.ends_with('.') ? "" : ".";
        return failure("Файл \"" + file_name + "\" повреждён или не является сохранением игры: " +
                       e.reason + stop + unchanged);
    }
    // Done before the hand-over, so that a failure still leaves the old character in play.
    if (!protect_password(g.character.bank[1]))
        return failure("Не удалось защитить пароль банковского счёта из файла \"" + file_name +
                       "\"." + unchanged);
    build_inventory(w, g);
    // Spell slots name inventory entries of the character that was in play.
    g.character.magic_slots.fill(0);
    c = std::move(g.character);
    play_time = g.play_time;
    return {};
}

// Compares the name the character would be saved under with the file it came from, which reveals a
// renamed file. Gives nothing when they match, otherwise a sentence to which load_game adds the
// outcome.
std::optional<std::string> foreign_save(std::string_view file_name, const player& c) {
    const std::string own = save_file_name(c.name);
    if (same_file_name(own, file_name)) return std::nullopt;
    return "В файле \"" + std::string(file_name) + "\" сохранён персонаж \"" + c.name +
           "\", а его сохранение называется \"" + own + "\".";
}

namespace {

// With hp and play time set to 0, a change in them alone leaves the text equal and does not count
// as unsaved. Both sides of the comparison use the default separator, so the world's own setting
// has no effect.
std::string progress_state(const player& c) {
    player p = c;
    p.hp = 0;
    return save_text(p, 0);
}

}  // namespace

bool unsaved_changes(const World& w) {
    if (!character_in_play(w)) return false;
    // An empty saved_state means there is nothing to compare with, and counts as changed.
    return w.saved_state.empty() || progress_state(w.user()) != w.saved_state;
}

FileResult save_game(World& w, const std::string& file_name) {
    FileResult r = write_save(w, file_name, w.user(), w.play_time);
    // Taken after the write, because write_save may have swapped a clear password for its
    // verifier; an earlier text would differ from the character at once. A failed save keeps the
    // old text, so the changes still count as unsaved.
    if (r) w.saved_state = progress_state(w.user());
    return r;
}

FileResult load_game(World& w, const std::string& file_name) {
    // read_save fills this copy, not the world's character, so a file that reads well but bears
    // another character's name can still be refused with the game untouched.
    player loaded = w.user();
    uint32_t play_time = 0;
    FileResult r = read_save(w, file_name, loaded, play_time);
    if (!r) return r;
    if (auto foreign = foreign_save(file_name, loaded))
        return failure(*foreign + " " + std::string(kForeignSaveNotLoaded));
    w.user() = std::move(loaded);
    w.play_time = play_time;
    // A loaded character never inherits the previous one's open bank session.
    w.bank_visit.logged_in = false;
    // Taken once the loaded character is in place, so unsaved_changes starts out false for it.
    w.saved_state = progress_state(w.user());
    draw_buy_table(w);
    draw_sell_table(w);
    return r;
}

}  // namespace rg
