/*
 * Moves credits or an item from the character in play to another character's save, and builds the
 * page that offers it. A command picks the file, saves a changed copy of the giver into an
 * OtherCharacterChange, loads the receiver through it, changes and saves that one too, then
 * commits. Until the commit neither the character in play nor a file is touched, so an early
 * return simply drops the pending copies. The count that can block a character is looked at last,
 * on the character the commit brought back.
 */
#include "town/transfers.h"

#include <algorithm>
#include <utility>

#include "base/money.h"
#include "base/text.h"
#include "character/box_resume.h"
#include "character/inventory.h"
#include "character/names.h"
#include "character/panel.h"
#include "items/catalogue.h"
#include "pages/templates.h"
#include "storage/battle_lock.h"
#include "storage/save_journal.h"
#include "storage/savefile.h"
#include "town/page_frame.h"
#include "world/timer.h"
#include "world/world.h"

namespace rg {
namespace {

constexpr std::string_view kTransferPage = "about:pered";
constexpr std::string_view kTitle = "Ристград";

void report(World& w, const std::string& text) {
    w.platform.message(text, BoxKind::warning, std::string(kTitle));
}

}  // namespace

void transfer_step(player& c) {
    // With kMostTransfers at 2, a character outside a clan gets through two transfers; the third
    // brings the count to 3, which blocked_after_transfer acts on.
    if (c.name != "Velmar" && !c.in_clan)
        ++c.transfer_count;
    else
        c.transfer_count = 0;
}

// ---------------------------------------------------------------------------------------------
// The sequence over another character's save file

OtherCharacterChange::OtherCharacterChange(World& w)
    : w_(w), current_file_(save_file_name(w.user().name)), current_(w.user()) {}

// The pointer leads into files_, so it is good only until save() appends another entry.
OtherCharacterChange::Pending* OtherCharacterChange::find(const std::string& file_name) {
    for (Pending& p : files_)
        if (p.file_name == file_name) return &p;
    return nullptr;
}

void OtherCharacterChange::save(const player& c, uint32_t play_time) {
    const std::string file = save_file_name(c.name);
    // One entry per file: a second save of the same character replaces the first, so commit writes
    // each file once, in its latest state.
    if (Pending* p = find(file)) {
        p->c = c;
        p->play_time = play_time;
    } else {
        files_.push_back({file, c, play_time});
    }
    // Keeps current_ in step with the pending save, because load() starts from it and commit()
    // falls back on it.
    if (file == current_file_) current_ = c;
}

void OtherCharacterChange::save_current() {
    save(w_.user(), w_.play_time);
}

std::optional<OtherCharacterChange::Loaded> OtherCharacterChange::load(
    const std::string& file_name) {
    if (file_name == current_file_) {
        report(w_, std::string(kOwnFileRefused));
        return std::nullopt;
    }
    // The disk still holds the state from before this command, so a pending save must win over it
    // or its changes would be lost.
    if (const Pending* p = find(file_name)) return Loaded{p->c, p->play_time};
    if (!is_plain_file_name(file_name)) {
        report(w_, "Файл \"" + file_name + "\" не лежит в папке игры.");
        return std::nullopt;
    }
    // As a load into play: what the file does not hold stays as the character in play had it.
    Loaded l{current_, 0};
    FileResult r = read_save(w_, file_name, l.c, l.play_time);
    if (!r) {
        report(w_, r.message);
        return std::nullopt;
    }
    // The change is saved under the character's name: that must be the file picked.
    if (auto foreign = foreign_save(file_name, l.c)) {
        report(w_, *foreign + " Выберите собственное сохранение персонажа. Ничего не изменилось.");
        return std::nullopt;
    }
    // The check at the top compares file names as text; this one compares the characters' names,
    // so the player's own character is refused however its file was spelled.
    if (l.c.name == current_.name) {
        report(w_, std::string(kOwnFileRefused));
        return std::nullopt;
    }
    return l;
}

bool OtherCharacterChange::commit() {
    std::vector<SaveWrite> writes;
    // The bytes of every file are built before the first one is written, so a character that
    // cannot be turned into a save stops the command with the disk unchanged.
    for (const Pending& p : files_) {
        player c = p.c;
        SaveWrite out{p.file_name, {}};
        if (FileResult r = save_file_bytes(w_, p.file_name, c, p.play_time, out.bytes); !r) {
            report(w_, r.message + " " + std::string(kTransferNotDone));
            return false;
        }
        writes.push_back(std::move(out));
    }
    if (FileResult r = write_saves_together(w_, writes); !r) {
        report(w_, r.message + " " + std::string(kTransferNotDone));
        return false;
    }
    // Back to the character in play, as a load of its file brings it.
    if (FileResult r = load_game(w_, current_file_); !r) {
        // The files are already written here, so the result is still true; the character in play
        // takes the state that was saved, not the one from before the command.
        w_.user() = current_;
        report(w_, r.message);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// The transfer page and its commands

namespace {

// An entry the transfer page lists: owned, neither worn nor in a spell slot.
bool listed(const player& u, size_t e) {
    // Comes first so that only an owned entry number is narrowed to 16 bits for the search; the
    // worn and spell slots hold entry numbers, not items.
    if (!is_owned_index(u, e)) return false;
    const auto n = static_cast<uint16_t>(e);
    return std::find(u.equip.begin(), u.equip.end(), n) == u.equip.end() &&
           std::find(u.magic_slots.begin(), u.magic_slots.end(), n) == u.magic_slots.end();
}

std::string item_list(const player& u) {
    std::string out;
    bool odd = false;
    // Entries start at 1 and end below inv_count: with inv_count 5, entries 1 to 4 are looked at.
    // The array's size caps a count that is larger than it.
    const size_t count = std::min<size_t>(u.inv_count, u.invent.size());
    for (size_t e = 1; e < count; ++e) {
        if (!listed(u, e)) continue;
        // Flips only for entries that are shown, so the two row colours alternate even where worn
        // items are skipped.
        odd = !odd;
        out += std::string("<TR bgcolor=") + (odd ? "#C7C7C7" : "#D5D5D5") +
               "><TD align=center><IMG SRC=\"#gpath#/" + escape_html(u.invent[e].shortname) +
               ".gif\" ><BR><A HREF=\"about:peredachavesch=" + itos(static_cast<long long>(e)) +
               ";\">Передать</A> ";
    }
    if (out.empty()) return "<TR bgcolor=#C7C7C7><td align=center>Рюкзак пуст.</rd></tr>";
    return out;
}

}  // namespace

void transfer_page(World& w, Command& c) {
    w.place = {Page::transfers};
    c.page = load_template(w, "pered.txt");
    fill_way_back(w, c.page);
    fill_figure(w, c.page, BlockMode::inventory);
    set_timer(w, TimerId::regenhpbolsch, false);
    set_timer(w, TimerId::healthRegenTimer, true);
    // The list brings its own #gpath# marks into the page, so it goes in before fill_placeholders
    // runs.
    replace_first(c.page, "#items#", item_list(w.user()));
    replace_first(c.page, "#pered#",
                  "<tr><td><BR><BR><input type=button value=\"Передать\" "
                  "onclick=\"AddCount('1')\"><BR></TD></TR>");
    fill_placeholders(w, c.page, character_panel());
}

namespace {

// A character that has given or received too often is blocked for good.
void blocked_after_transfer(World& w) {
    // After a commit this is the giver. The receiver's count went into its own file and is not
    // looked at here.
    if (w.user().transfer_count <= kMostTransfers) return;
    w.platform.message("Ваш персонаж заблокирован. =( Нефиг прокачиваться.");
    w.platform.close_main_window();
}

}  // namespace

bool refused_during_battle(World& w, Command& c, std::string_view refusal) {
    if (!refused_in_battle(w, refusal)) return false;
    c.redirect_to("about:fiz");
    return true;
}

std::optional<std::string> pick_other_save(World& w, Command& c, std::string_view in_battle,
                                           std::string_view not_done) {
    // Must be taken before the chooser opens, as it is what the state afterwards is compared with.
    const BoxResume before(w);
    auto file = w.platform.choose_save_file();
    // The order matters: a cancelled choice ends silently, and a battle is reported before a
    // changed character, so the player sees one reason at most.
    if (!file || refused_during_battle(w, c, in_battle) || before.changed_and_said(w, not_done))
        return std::nullopt;
    return file;
}

void give_credits(World& w, Command& c) {
    // Set first so that each early return leads back to the transfer page; a battle redirects to
    // its own page instead.
    c.redirect_to(std::string(kTransferPage));
    if (refused_during_battle(w, c, kNoTransferInBattle)) return;
    const auto a = parse_int32(c.arg(1));
    // A negative amount would turn the transfer round and take credits from the other character.
    if (!a || *a <= 0) return;
    const auto file = pick_other_save(w, c, kNoTransferInBattle, kTransferNotDone);
    if (!file) return;
    if (*a > w.user().credits) {
        w.platform.message("У вас нету такого кол-ва кр для передачи");
        return;
    }
    OtherCharacterChange change(w);
    player giver = w.user();
    // Works on a copy. Giving 30 out of 100 leaves 70 in the pending save while w.user() still has
    // 100 until commit reloads it.
    add_money(giver.credits, -*a);
    transfer_step(giver);
    change.save(giver, w.play_time);
    auto other = change.load(*file);
    if (!other) return;
    add_money(other->c.credits, *a);
    transfer_step(other->c);
    // The receiver's own play time, as load read it, goes back into its file, not that of the
    // character in play.
    change.save(other->c, other->play_time);
    if (!change.commit()) return;
    w.platform.message(itos(*a) + " кр был(о) успешно передан(о) \"" + other->c.name + "\"");
    blocked_after_transfer(w);
}

void give_item(World& w, Command& c) {
    c.redirect_to(std::string(kTransferPage));
    if (refused_during_battle(w, c, kNoTransferInBattle)) return;
    const auto e = parse_int32(c.arg(0));
    // The number comes from the page's link, so it is held to the same rule as the list: a worn
    // item or one in a spell slot cannot be given.
    if (!e || *e < 0 || !listed(w.user(), static_cast<size_t>(*e))) return;
    const size_t entry = static_cast<size_t>(*e);
    // The entry, like everything else the chooser may outlast, is checked again after it.
    const auto file = pick_other_save(w, c, kNoTransferInBattle, kTransferNotDone);
    if (!file) return;
    const std::string shortname = w.user().invent[entry].shortname;
    // The receiver gets the catalogue's item; one the catalogue does not know cannot be given.
    const int index = find_item(w, shortname);
    if (index <= 0) return;

    OtherCharacterChange change(w);
    player giver = w.user();
    remove_item(w, giver, entry);
    transfer_step(giver);
    change.save(giver, w.play_time);
    auto other = change.load(*file);
    if (!other) return;
    // Since entry 0 is not an item, inv_count is one more than the number of entries in use; at
    // exactly kMaxOwnedItems one more still fits. The giver's pending removal is dropped with
    // `change`.
    if (other->c.inv_count > kMaxOwnedItems) {
        report(w,
               "В рюкзаке персонажа \"" + other->c.name + "\" нет места. Передача не состоялась.");
        return;
    }
    add_item(w, other->c, w.catalogue[static_cast<size_t>(index)]);
    transfer_step(other->c);
    change.save(other->c, other->play_time);
    if (!change.commit()) return;
    blocked_after_transfer(w);
}

}  // namespace rg
