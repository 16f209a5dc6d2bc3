// Every command that opens a box and goes on after it, with something else running while the
// box waits: the handler checks again what it read before the box and, when that changed, does
// nothing and says so. Money and items stay conserved on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/commands.h"
#include "base/cp1251.h"
#include "system/files.h"
#include "character/box_resume.h"
#include "character/inventory.h"
#include "item_fixtures.h"
#include "items/keys.h"
#include "storage/battle_lock.h"
#include "storage/leaving.h"
#include "storage/savefile.h"
#include "storage/saving.h"
#include "test_world.h"
#include "text_checks.h"
#include "town/transfers.h"

namespace rg {
namespace {

constexpr const char* kOwnFile = "Аня.rgsav";
constexpr const char* kOtherFile = "Боря.rgsav";
constexpr const char* kSmallFile = "Малыш.rgsav";

// "Аня" in play with a shirt, three knives (entries 1 to 4) and 1000 кр.; "Боря" and "Малыш"
// (one knife) in their save files.
struct BoxWorld : TestWorld {
    BoxWorld() {
        for (const char* t :
             {"pered.txt", "clani.txt", "invent.txt", "prodgos.txt", "glavn.txt", "riseParams.txt"})
            write_cp1251(t, "PAGE");
        set_catalogue(w(), {make_item("shirt", kSlotArmour, 10), make_item("knife", kSlotWeapon, 4),
                            make_item("belt", kSlotBelt, 6)});
        user().name = "Аня";
        user().level = 5;
        user().credits = 1000;
        user().in_clan = user().clan_head = true;
        user().clan = 5;
        for (size_t k : {1, 2, 2, 2}) give(user(), w().catalogue[k]);
        player other = user();
        other.name = "Боря";
        other.in_clan = other.clan_head = false;
        other.clan = 0;
        other.credits = 100;
        other.invent.resize(1);
        other.inv_count = 1;
        EXPECT_TRUE(write_save(w(), kOtherFile, other, 0));
        player small = other;
        small.name = "Малыш";
        give(small, w().catalogue[2]);
        EXPECT_TRUE(write_save(w(), kSmallFile, small, 0));
        EXPECT_TRUE(save_game(w(), kOwnFile));
    }
    std::string bytes(const char* file) {
        std::string b;
        read_file_bytes((dir / file).string(), b);
        return b;
    }
    player read(const char* file) {
        player c = w().players[0];
        uint32_t time = 0;
        EXPECT_TRUE(read_save(w(), file, c, time));
        return c;
    }
    // One command of the main pane, its redirect not followed.
    void go(const std::string& url) { route_main(w(), url); }
};

int count_of_item(const player& c, const std::string& shortname) {
    int n = 0;
    for (size_t e = 1; e < c.inv_count; ++e) n += c.invent[e].shortname == shortname;
    return n;
}

TEST(ModalBoxes, ACommandInsideABoxLeavesTheWaitingHandlerNothingToDo) {
    struct Case {
        const char* label;
        std::string outer;
        std::optional<std::string> pick;  // the chooser's answer, if the outer command asks one
        bool yes;                         // a Yes/No box's answer
        std::function<void(BoxWorld&)> inside;
        const char* refusal;  // what the player is told
        int knives;           // Аня's knives on disk afterwards
        double credits;       // Аня's credits on disk afterwards
        int given = 0;        // knives Боря's file holds afterwards
    };
    auto sell = [](const char* entry) {
        return
            [url = std::string("about:dropItemprod=") + entry + ";1;"](BoxWorld& t) { t.go(url); };
    };
    const Case cases[] = {
        // The two knives and a sale: the knife of entry 4 is gone when the box closes.
        {"item, its entry sold", "about:peredachavesch=4;", kOtherFile, false, sell("4"),
         kChangedWhileBoxOpen.data(), 2, 1002},
        // The same transfer from a second tab, answered first: one knife goes, not two.
        {"item, given twice", "about:peredachavesch=4;", kOtherFile, false,
         [](BoxWorld& t) {
             t.platform.chosen_files.push_front(std::string(kOtherFile));
             t.go("about:peredachavesch=4;");
         },
         kChangedWhileBoxOpen.data(), 2, 1000, 1},
        // Another character comes into play behind the box.
        {"item, another character loaded", "about:peredachavesch=4;", kOtherFile, false,
         [](BoxWorld& t) {
             t.platform.chosen_files.push_front(std::string(kSmallFile));
             t.go("about:load");
         },
         kChangedWhileBoxOpen.data(), 3, 1000},
        {"credits, money spent", "about:peredacha=1;10;", kOtherFile, false, sell("2"),
         kChangedWhileBoxOpen.data(), 2, 1002},
        // A battle starts while the chooser is open: the transfer does not finish in it.
        {"credits, a battle began", "about:peredacha=1;10;", kOtherFile, false,
         [](BoxWorld& t) { t.w().battle.running = true; }, kNoTransferInBattle.data(), 3, 1000},
        {"item, a battle began", "about:peredachavesch=2;", kOtherFile, false,
         [](BoxWorld& t) { t.w().battle.running = true; }, kNoTransferInBattle.data(), 3, 1000},
        {"clan member, character changed", "about:peredachaclana", kOtherFile, false, sell("3"),
         kChangedWhileBoxOpen.data(), 2, 1002},
        {"clan member, a battle began", "about:sniatieclana", kOtherFile, false,
         [](BoxWorld& t) { t.w().battle.running = true; }, kNoClanChangeInBattle.data(), 3, 1000},
        // The drop: the entry asked about was sold, the belt now in its place stays.
        {"drop, its entry sold", "about:dropItem=2;", std::nullopt, true, sell("2"),
         kChangedWhileBoxOpen.data(), 2, 1002},
        {"raise, character changed", "about:riseStat=strength;", std::nullopt, true, sell("2"),
         kChangedWhileBoxOpen.data(), 2, 1002},
        {"load, a battle began", "about:load", kSmallFile, false,
         [](BoxWorld& t) { t.w().battle.running = true; }, kNoLoadInBattle.data(), 3, 1000},
    };
    for (const Case& k : cases) {
        BoxWorld t;
        t.user().free_stats = 1;
        ASSERT_TRUE(save_game(t.w(), kOwnFile));
        const std::string other_before = t.bytes(kOtherFile);
        const std::string small_before = t.bytes(kSmallFile);
        if (k.pick) t.platform.chosen_files.push_back(*k.pick);
        t.platform.answers.push_back(k.yes);
        t.platform.inside_boxes.push_back([&] { k.inside(t); });
        t.go(k.outer);

        const auto boxes = box_texts(t.platform);
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                                [&](const std::string& b) { return has(b, k.refusal); }))
            << k.label << ": " << (boxes.empty() ? "(no box)" : boxes.back());
        // Nothing the waiting handler meant reached the other characters' files.
        if (k.given == 0) {
            EXPECT_EQ(t.bytes(kOtherFile), other_before) << k.label;
        }
        EXPECT_EQ(count_of_item(t.read(kOtherFile), "knife"), k.given) << k.label;
        EXPECT_EQ(t.bytes(kSmallFile), small_before) << k.label;
        // The character in play, saved, holds what the command inside the box left it.
        t.w().battle.running = false;
        ASSERT_TRUE(save_user(t.w())) << k.label;
        const player own = t.read(t.user().name == "Аня" ? kOwnFile : kSmallFile);
        if (t.user().name != "Аня") continue;  // the loaded character is as its file had it
        EXPECT_EQ(count_of_item(own, "knife"), k.knives) << k.label;
        // Every knife is still somewhere, or was sold for its 2 кр.
        EXPECT_EQ(k.knives + k.given + (own.credits - 1000) / 2, 3) << k.label;
        EXPECT_EQ(own.credits, k.credits) << k.label;
        EXPECT_EQ(own.free_stats, 1) << k.label;
    }
}

// What the handler read is not what the box left, but nothing changed: the command goes on.
TEST(ModalBoxes, AHandlerGoesOnWhenOnlyTheClockAndHealthMovedBehindItsBox) {
    BoxWorld t;
    t.platform.chosen_files.push_back(std::string(kOtherFile));
    t.platform.inside_boxes.push_back([&] {
        t.w().play_time += 30;
        t.user().hp += 5;
    });
    t.go("about:peredachavesch=4;");
    EXPECT_EQ(count_of_item(t.read(kOtherFile), "knife"), 1);
    EXPECT_EQ(count_of_item(t.read(kOwnFile), "knife"), 2);
}

// Leaving without saving asks first; the answer was about what had changed when it was asked.
TEST(ModalBoxes, LeavingAskedBeforeAChangeDoesNotLoseTheChange) {
    BoxWorld t;
    t.user().credits = 999;  // unsaved
    t.platform.answers.push_back(true);
    t.platform.inside_boxes.push_back([&] { t.go("about:dropItemprod=2;1;"); });
    EXPECT_FALSE(leave_asking(t.w()));
    EXPECT_EQ(t.platform.closed, 0);
    EXPECT_TRUE(has(box_texts(t.platform).back(), "Игра не закрыта."))
        << box_texts(t.platform).back();
    // Asked again with nothing happening behind the box, it leaves.
    t.platform.answers.push_back(true);
    EXPECT_TRUE(leave_asking(t.w()));
    EXPECT_EQ(t.platform.closed, 1);
}

}  // namespace
}  // namespace rg
