/*
 * Exercises moving money, items and clan membership between the character in play and another
 * character stored in a save file. A test sends a URL through the same navigation as the program,
 * with a scripted answer from the file chooser, then compares message boxes, the live player and
 * the files on disk. A successful gift changes both characters and writes both files; a refused or
 * failed one must leave both as they were. The raw bytes of files are compared for that, which
 * also catches changes in fields that no test names. The clan tests add who may found a clan, hand
 * one out, or accept and remove members.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/commands.h"
#include "app/shell.h"
#include "base/text.h"
#include "character/inventory.h"
#include "item_fixtures.h"
#include "storage/save_journal.h"
#include "storage/savefile.h"
#include "system/files.h"
#include "system/utf8_path.h"
#include "test_world.h"
#include "text_checks.h"
#include "town/transfers.h"

namespace rg {
namespace {

constexpr const char* kGiverFile = "Даритель.rgsav";
constexpr const char* kOtherFile = "Получатель.rgsav";
constexpr std::string_view kBlocked = "Ваш персонаж заблокирован. =( Нефиг прокачиваться.";

// Two characters of the player: "Даритель" in play and "Получатель" in its save file.
struct TransferWorld : TestWorld {
    // The receiver is a copy of the giver with another name and 7 credits, saved under the name he
    // carries. No save of the giver is written here, so a test can tell from the mere existence of
    // that file whether a command saved him.
    TransferWorld() {
        write_cp1251("pered.txt", "PERED[#items#][#pered#]");
        write_cp1251("clani.txt", "CLANI[#items#]");
        write_cp1251("regclani.txt", "REG[#items#]");
        write_cp1251("invent.txt", "INV");
        // Catalogue entries count from 1 like backpack entries, so the sword is entry 1 and the
        // ring entry 2 in the tests below.
        set_catalogue(w(), {make_item("sword1", 1, 50), make_item("ring1", 8, 20)});
        user().name = "Даритель";
        user().level = 5;
        user().credits = 50;
        player other = user();
        other.name = "Получатель";
        other.credits = 7;
        save_other(other);
    }
    // A separate void function, because a fatal gtest assertion returns from the function it
    // stands in and so cannot be used in a constructor.
    void save_other(player other) { ASSERT_TRUE(write_save(w(), kOtherFile, other, 900)); }
    // The result starts as a copy of the player in play and is filled from the file. A failed read
    // is reported without stopping, since a function that returns a value cannot hold a fatal
    // assertion.
    player read(const std::string& file) {
        player c = w().players[0];
        uint32_t time = 0;
        FileResult r = read_save(w(), file, c, time);
        EXPECT_TRUE(r) << r.message;
        return c;
    }
    std::string bytes(const std::string& file) {
        std::string b;
        read_file_bytes(utf8_of(dir / path_from_utf8(file)), b);
        return b;
    }
    bool exists(const std::string& file) {
        return std::filesystem::exists(dir / path_from_utf8(file));
    }
    // Runs the URL with the file chooser answering `pick` (once; a command that does not ask
    // leaves it unused).
    std::string go(std::string_view url, std::optional<std::string> pick = kOtherFile) {
        platform.chosen_files.clear();
        platform.chosen_files.push_back(pick);
        RouteResult r = navigate_fully(w(), Pane::wb, url);
        return r.page;
    }
    std::vector<std::string> boxes() const { return box_texts(platform); }
    // A fragment of a page as it is shown: "#gpath#" is the picture folder.
    std::string shown(std::string fragment) const {
        replace_all(fragment, "#gpath#", world->image_path);
        return fragment;
    }
};

TEST(Transfers, FiftyCreditsWithExactlyFiftyReachTheOtherSaveFile) {
    TransferWorld t;
    // The amount equals the whole balance, the largest gift that is allowed.
    const std::string page = t.go("about:peredacha=1;50;");
    EXPECT_TRUE(page.starts_with("PERED")) << page;
    EXPECT_EQ(t.user().credits, 0);
    EXPECT_EQ(t.user().transfer_count, 1);
    EXPECT_EQ(t.boxes(),
              std::vector<std::string>{"50 кр был(о) успешно передан(о) \"Получатель\""});
    const player other = t.read(kOtherFile);
    // The receiver had 7, and 7 + 50 = 57.
    EXPECT_EQ(other.credits, 57);
    EXPECT_EQ(other.transfer_count, 1);  // the receiver counts too
    // The giver is saved by the same command, so his file agrees with the receiver's without a
    // separate save.
    const player giver = t.read(kGiverFile);
    EXPECT_EQ(giver.credits, 0);
    EXPECT_EQ(giver.transfer_count, 1);
    EXPECT_EQ(t.platform.closed, 0);
}

TEST(Transfers, TooMuchACancelledChoiceOrABadAmountChangeNothing) {
    TransferWorld t;
    const std::string before = t.bytes(kOtherFile);
    // One more than the balance of 50.
    t.go("about:peredacha=1;51;");
    EXPECT_EQ(t.boxes(), std::vector<std::string>{"У вас нету такого кол-ва кр для передачи"});
    t.go("about:peredacha=1;10;", std::nullopt);
    // Zero, a negative, text, nothing and a fraction: amounts have to be positive whole numbers,
    // and they are checked before a file is asked for.
    for (std::string a : {"0", "-5", "abc", "", "2.5"}) {
        EXPECT_TRUE(t.go("about:peredacha=1;" + a + ";").starts_with("PERED")) << a;
        EXPECT_EQ(t.platform.chosen_files.size(), 1u) << a << ": the chooser was opened";
    }
    EXPECT_EQ(t.user().credits, 50);
    EXPECT_EQ(t.user().transfer_count, 0);
    EXPECT_EQ(t.bytes(kOtherFile), before);
    EXPECT_FALSE(t.exists(kGiverFile));
    // The single box is that of the excessive amount; a cancelled choice and malformed amounts are
    // passed over silently.
    EXPECT_EQ(t.boxes().size(), 1u);
}

TEST(Transfers, TheThirdGiftOutsideAClanBlocksTheGiver) {
    TransferWorld t;
    t.go("about:peredacha=1;1;");
    t.go("about:peredacha=1;1;");
    EXPECT_EQ(t.platform.closed, 0);
    // The third gift is still carried out, 7 + 3 = 10 in the receiver's file, and then blocks the
    // giver. His count of 3 is saved too, so loading the character again does not bring it back to
    // 0.
    t.go("about:peredacha=1;1;");
    EXPECT_EQ(t.user().transfer_count, 3);
    EXPECT_EQ(t.boxes().back(), kBlocked);
    EXPECT_EQ(t.platform.closed, 1);
    EXPECT_EQ(t.read(kGiverFile).transfer_count, 3);
    EXPECT_EQ(t.read(kOtherFile).credits, 10);
}

TEST(Transfers, AClanMemberAndVelmarNeverCount) {
    for (std::string name : {"Член клана", "Velmar"}) {
        TransferWorld t;
        t.user().name = name;
        // The two names test separate exemptions: the first character is exempt as a clan member,
        // the second by name alone, without membership.
        t.user().in_clan = name != "Velmar";
        t.user().clan = 3;
        // Both counters start at 2, so one counted gift would already reach the limit. An exempt
        // gift does more than leave the counter alone: it resets it to 0, on either side.
        t.user().transfer_count = 2;
        player other = t.read(kOtherFile);
        other.in_clan = true;
        other.transfer_count = 2;
        t.save_other(other);
        // Four gifts of 1 make 50 - 4 = 46 and 7 + 4 = 11.
        for (int i = 0; i < 4; ++i) t.go("about:peredacha=1;1;");
        EXPECT_EQ(t.user().transfer_count, 0) << name;
        EXPECT_EQ(t.user().credits, 46) << name;
        EXPECT_EQ(t.read(kOtherFile).transfer_count, 0) << name;
        EXPECT_EQ(t.read(kOtherFile).credits, 11) << name;
        EXPECT_EQ(t.platform.closed, 0) << name;
    }
}

TEST(Transfers, AnEngravedItemArrivesAsThePlainCatalogueItem) {
    TransferWorld t;
    item sword = t.w().catalogue[1];
    sword.engraving = "Моему другу";
    sword.wear = 37;
    sword.sharpened5 = true;
    // The ring becomes entry 1 and the sword entry 2, so giving the sword away must leave the ring
    // in its place.
    give(t.user(), t.w().catalogue[2]);
    const size_t e = give(t.user(), sword);
    std::string page = t.go("about:pered", std::nullopt);
    EXPECT_TRUE(has(page, "<A HREF=\"about:peredachavesch=" + itos(static_cast<long long>(e)) +
                              ";\">Передать</A>"));
    EXPECT_TRUE(
        has(page, t.shown("<TR bgcolor=#C7C7C7><TD align=center><IMG "
                          "SRC=\"#gpath#/ring1.gif\" ><BR><A HREF=\"about:peredachavesch=1;\">"
                          "Передать</A> <TR bgcolor=#D5D5D5>")));
    EXPECT_TRUE(has(page, "onclick=\"AddCount('1')\""));

    page = t.go("about:peredachavesch=" + itos(static_cast<long long>(e)) + ";");
    EXPECT_TRUE(page.starts_with("PERED"));
    // The reserved entry and the ring.
    EXPECT_EQ(t.user().inv_count, 2);
    EXPECT_EQ(t.user().invent[1].shortname, "ring1");
    EXPECT_EQ(t.user().transfer_count, 1);
    const player other = t.read(kOtherFile);
    // Fatal, because the next lines index entry 1. What arrives is the catalogue item of the same
    // short name: engraving, wear and sharpening are all gone.
    ASSERT_EQ(other.inv_count, 2);
    EXPECT_EQ(other.invent[1].shortname, "sword1");
    EXPECT_EQ(other.invent[1].engraving, "");
    EXPECT_EQ(other.invent[1].wear, 0);
    EXPECT_FALSE(other.invent[1].sharpened5);
    EXPECT_EQ(other.transfer_count, 1);
    // The giver's file must have lost the item as well, or loading it would bring the sword back.
    EXPECT_EQ(t.read(kGiverFile).inv_count, 2);
}

TEST(Transfers, OnlyListedEntriesCanBeGiven) {
    TransferWorld t;
    give(t.user(), t.w().catalogue[1]);
    // The second entry is put on and the third placed in a spell slot; both slots hold entry
    // numbers. The first stays free, so it alone can be given.
    const size_t worn = give(t.user(), t.w().catalogue[2]);
    t.user().equip[8] = static_cast<uint16_t>(worn);
    const size_t spell = give(t.user(), t.w().catalogue[1]);
    t.user().magic_slots[0] = static_cast<uint16_t>(spell);
    const std::string page = t.go("about:pered", std::nullopt);
    EXPECT_TRUE(has(page, "peredachavesch=1;"));
    EXPECT_FALSE(has(page, "peredachavesch=" + itos(static_cast<long long>(worn)) + ";"));
    EXPECT_FALSE(has(page, "peredachavesch=" + itos(static_cast<long long>(spell)) + ";"));
    // The reserved entry, the first number past the end, numbers far outside and text, then the
    // two entries in use. Leaving those off the page is not enough: a URL naming them must be
    // refused as well.
    const std::vector<std::string> bad = {"0",
                                          "4",
                                          "99999",
                                          "-1",
                                          "x",
                                          "",
                                          itos(static_cast<long long>(worn)),
                                          itos(static_cast<long long>(spell))};
    for (const std::string& e : bad) {
        EXPECT_TRUE(t.go("about:peredachavesch=" + e + ";").starts_with("PERED")) << e;
        EXPECT_EQ(t.platform.chosen_files.size(), 1u) << e << ": the chooser was opened";
        EXPECT_EQ(t.user().inv_count, 4) << e;
    }
    // The receiver still has just the reserved entry.
    EXPECT_EQ(t.read(kOtherFile).inv_count, 1);
}

TEST(Transfers, AnEmptyBackpackShowsItsRow) {
    TransferWorld t;
    // The button for giving money remains when there is no item to give.
    EXPECT_EQ(t.go("about:pered", std::nullopt),
              "PERED[<TR bgcolor=#C7C7C7><td align=center>Рюкзак пуст.</rd></tr>][<tr><td><BR><BR>"
              "<input type=button value=\"Передать\" onclick=\"AddCount('1')\"><BR></TD></TR>]");
    EXPECT_EQ(place_command(t.w()), "pered");
}

TEST(Transfers, AFullBackpackOfTheReceiverTakesNothingFromTheGiver) {
    TransferWorld t;
    // The receiver is filled until his count, which includes the reserved entry, is one above the
    // limit, so he owns exactly the number allowed.
    player other = t.read(kOtherFile);
    while (other.inv_count <= kMaxOwnedItems) give(other, t.w().catalogue[2]);
    t.save_other(other);
    // Taken after the full backpack was saved, since this is the state the refused transfer must
    // preserve.
    const std::string before = t.bytes(kOtherFile);
    give(t.user(), t.w().catalogue[1]);
    t.go("about:peredachavesch=1;");
    EXPECT_EQ(t.boxes(),
              std::vector<std::string>{
                  "В рюкзаке персонажа \"Получатель\" нет места. Передача не состоялась."});
    EXPECT_EQ(t.user().inv_count, 2);
    EXPECT_EQ(t.user().transfer_count, 0);
    EXPECT_EQ(t.bytes(kOtherFile), before);
    EXPECT_FALSE(t.exists(kGiverFile));
}

TEST(Transfers, ATargetThatCannotBeReadChangesNothing) {
    TransferWorld t;
    // A file with the right extension but no save inside; the message has to name it.
    t.write_cp1251("Сломан.rgsav", "не сохранение");
    t.go("about:peredacha=1;10;", std::string("Сломан.rgsav"));
    ASSERT_EQ(t.boxes().size(), 1u);
    EXPECT_TRUE(has(t.boxes()[0], "Сломан.rgsav")) << t.boxes()[0];
    EXPECT_EQ(t.user().credits, 50);
    EXPECT_EQ(t.user().transfer_count, 0);
    EXPECT_FALSE(t.exists(kGiverFile));
}

// Neither file changes when the receiver's new content cannot be written.
TEST(Transfers, ATargetThatCannotBeWrittenLeavesBothCharactersAsTheyWere) {
    TransferWorld t;
    // The giver's file is written first here, so that both files have contents to compare.
    ASSERT_TRUE(save_game(t.w(), kGiverFile));
    const std::string giver_before = t.bytes(kGiverFile);
    const std::string other_before = t.bytes(kOtherFile);
    // A folder stands where the receiver's new content would be put.
    std::filesystem::create_directories(t.dir /
                                        path_from_utf8(std::string(kOtherFile) + ".staged") / "x");
    // The folder in the way is not empty, so it can be neither overwritten by a file nor removed
    // as if it were one. The transfer fails before either save is touched.
    t.go("about:peredacha=1;10;");
    ASSERT_EQ(t.boxes().size(), 1u);
    EXPECT_TRUE(has(t.boxes()[0], "Передача не состоялась.")) << t.boxes()[0];
    EXPECT_EQ(t.user().credits, 50);
    EXPECT_EQ(t.user().transfer_count, 0);
    EXPECT_EQ(t.bytes(kGiverFile), giver_before);
    EXPECT_EQ(t.bytes(kOtherFile), other_before);
    // The journal must not outlive the failed transfer.
    EXPECT_FALSE(t.exists(std::string(kSaveJournal)));
}

// When the giver's own file cannot be written after the receiver's was, the receiver's file
// gets its old content back.
TEST(Transfers, AGiverFileThatCannotBeWrittenPutsTheReceiverBack) {
    TransferWorld t;
    const std::string other_before = t.bytes(kOtherFile);
    // A folder with something in it takes the name of the giver's file, so saving him fails at the
    // second step, once the receiver has been written.
    std::filesystem::create_directories(t.dir / path_from_utf8(kGiverFile) / "x");
    t.go("about:peredacha=1;10;");
    ASSERT_EQ(t.boxes().size(), 1u);
    EXPECT_TRUE(has(t.boxes()[0], "Передача не состоялась.")) << t.boxes()[0];
    EXPECT_EQ(t.user().credits, 50);
    // The receiver must be restored byte for byte, otherwise the 10 credits would exist on both
    // sides.
    EXPECT_EQ(t.bytes(kOtherFile), other_before);
}

// The change is written to the file of the character's name, so the picked file must be that
// character's own save; the player's own file is refused too (it would repair the item for free
// and count the transfer twice).
TEST(Transfers, APickedFileMustBeAnotherCharactersOwnSave) {
    struct Case {
        const char* file;
        const char* holds;  // the character inside, or nothing for the player's own file
        const char* says;
    };
    // A copy of the giver under another name, the receiver's character under a name that is not
    // his, and the giver's own file. The last one holds nothing here because it is written for all
    // cases anyway.
    const Case cases[] = {
        {"Копия.rgsav", "Даритель", "сохранён персонаж \"Даритель\""},
        {"Левый.rgsav", "Получатель", "сохранён персонаж \"Получатель\""},
        {kGiverFile, nullptr, "вашего же персонажа"},
    };
    const char* urls[] = {"about:peredacha=1;10;", "about:peredachavesch=1;",
                          "about:peredachaclana"};
    for (const auto& k : cases) {
        // A fresh world for each pair of file and command, as the three commands have to refuse
        // the same files independently.
        for (const char* url : urls) {
            TransferWorld t;
            // The setup meets the other conditions of all three commands: an item to give, money,
            // and the head of an ordinary clan. The choice of file is then the one thing left to
            // refuse.
            give(t.user(), t.w().catalogue[1]);
            t.user().in_clan = t.user().clan_head = true;
            t.user().clan = 5;
            ASSERT_TRUE(save_game(t.w(), kGiverFile));
            if (k.holds) {
                // The world needs its own copy of whichever character the file is to hold; the
                // file name deliberately differs from that character's name.
                player inside = k.holds == std::string("Даритель") ? t.user() : t.read(kOtherFile);
                ASSERT_TRUE(write_save(t.w(), k.file, inside, 900));
            }
            // For the player's own file this and the next snapshot are of the same file.
            const std::string picked = t.bytes(k.file);
            const std::string own = t.bytes(kGiverFile);
            const std::string other = t.bytes(kOtherFile);
            const player before = t.user();
            t.go(url, std::string(k.file));
            const std::string label = std::string(k.file) + " " + url;
            ASSERT_EQ(t.boxes().size(), 1u) << label;
            EXPECT_TRUE(has(t.boxes()[0], k.says)) << label << ": " << t.boxes()[0];
            EXPECT_EQ(t.user().credits, before.credits) << label;
            EXPECT_EQ(t.user().inv_count, before.inv_count) << label;
            EXPECT_EQ(t.user().transfer_count, before.transfer_count) << label;
            EXPECT_EQ(t.bytes(k.file), picked) << label;
            EXPECT_EQ(t.bytes(kGiverFile), own) << label;
            EXPECT_EQ(t.bytes(kOtherFile), other) << label;
        }
    }
}

// Giving, founding and clan changes save and reload the character: not during a battle.
TEST(Transfers, NothingIsGivenOrChangedDuringABattle) {
    TransferWorld t;
    give(t.user(), t.w().catalogue[1]);
    // The money and the clan rank would serve the commands outside a battle. Founding would fail
    // anyway for a member, so its case also shows that the battle is checked first.
    t.user().credits = 600;
    t.user().in_clan = t.user().clan_head = true;
    t.user().clan = 5;
    t.w().battle.running = true;
    const std::string before = t.bytes(kOtherFile);
    const std::pair<std::string, std::string_view> cases[] = {
        {"about:peredacha=1;10;", kNoTransferInBattle},
        {"about:peredachavesch=1;", kNoTransferInBattle},
        {"about:peredachaclana", kNoClanChangeInBattle},
        {"about:sniatieclana", kNoClanChangeInBattle},
        {"about:vsiatclan=3;", kNoClanChangeInBattle},
    };
    for (const auto& [url, refusal] : cases) {
        // Cleared so that the first box read below belongs to this URL.
        t.platform.boxes.clear();
        // Dispatched directly instead of through go(), which follows redirects and would hide the
        // one being tested.
        Command c{parse_command_url(url).name, parse_command_url(url).args, {}, {}};
        t.platform.chosen_files.assign({std::string(kOtherFile)});
        ASSERT_TRUE(main_commands().dispatch(t.w(), c)) << url;
        EXPECT_EQ(c.redirect, "about:fiz") << url;
        ASSERT_FALSE(t.platform.boxes.empty()) << url;
        EXPECT_EQ(t.platform.boxes[0].text, refusal) << url;
        // The answer is still queued, so the refusal came before the player was asked for a file.
        EXPECT_EQ(t.platform.chosen_files.size(), 1u) << url;
    }
    EXPECT_EQ(t.user().credits, 600);
    EXPECT_EQ(t.user().inv_count, 2);
    EXPECT_EQ(t.bytes(kOtherFile), before);
    EXPECT_FALSE(t.exists(kGiverFile));
}

// ---------------------------------------------------------------------------------------------
// Clans

TEST(Clans, FoundingAClanCostsFiveHundred) {
    TransferWorld t;
    // One credit short of the price.
    t.user().credits = 499;
    EXPECT_EQ(t.go("about:vsiatclan=4;", std::nullopt), "INV");
    EXPECT_EQ(t.boxes(), std::vector<std::string>{"Вы уже в клане или у вас не достаточно денег."});
    EXPECT_FALSE(t.user().in_clan);
    // Clan numbers run from 1 to 20 here. With 499 credits a valid number would bring the message
    // about money, so the unchanged count of boxes shows that the number is checked first.
    for (std::string n : {"0", "21", "-1", "x", ""})
        t.go("about:vsiatclan=" + n + ";", std::nullopt);
    EXPECT_EQ(t.boxes().size(), 1u);
    t.user().credits = 500;
    t.go("about:vsiatclan=4;", std::nullopt);
    EXPECT_EQ(t.boxes().back(), "Вы были удачно приняты в клан");
    EXPECT_EQ(t.user().credits, 0);
    EXPECT_EQ(t.user().clan, 4);
    EXPECT_TRUE(t.user().in_clan);
    EXPECT_TRUE(t.user().clan_head);
    // Founding saves the character at once.
    const player saved = t.read(kGiverFile);
    EXPECT_EQ(saved.clan, 4);
    EXPECT_TRUE(saved.clan_head);
    // Enough money this time, so membership is what refuses it; the message is the same for both
    // reasons.
    t.user().credits = 600;
    t.go("about:vsiatclan=5;", std::nullopt);
    EXPECT_EQ(t.boxes().back(), "Вы уже в клане или у вас не достаточно денег.");
    EXPECT_EQ(t.user().clan, 4);
}

TEST(Clans, VelmarGivesAClanToAPickedCharacter) {
    TransferWorld t;
    t.user().name = "Velmar";
    const std::string page = t.go("about:clani", std::nullopt);
    // This page offers clan 22 too, which founding does not accept.
    EXPECT_TRUE(
        has(page, t.shown("<A HREF=\"about:viborclana=22;\"><img src=\"#gpath#/clan22.gif\" "
                          "alt=\"Хаос\"></a> &nbsp;&nbsp;&nbsp; - &nbsp;&nbsp;&nbsp; "
                          "Хаос<br><br>")));
    EXPECT_TRUE(has(page, "about:viborclana=1;"));
    EXPECT_TRUE(t.go("about:viborclana=7;").starts_with("CLANI"));
    EXPECT_EQ(t.boxes().back(), "Клан успешно был дан \"Получатель\"");
    player other = t.read(kOtherFile);
    EXPECT_EQ(other.clan, 7);
    // A clan given this way makes the receiver its head.
    EXPECT_TRUE(other.in_clan && other.clan_head);
    const std::string before = t.bytes(kOtherFile);
    t.go("about:viborclana=8;");
    EXPECT_EQ(t.boxes().back(), "Этот игрок уже в клане.");
    EXPECT_EQ(t.bytes(kOtherFile), before);
    // From the registration page the message is that of joining.
    other.in_clan = false;
    t.save_other(other);
    // The same command answers with another message depending on which of the two pages was opened
    // before it.
    t.go("about:regclani", std::nullopt);
    t.go("about:viborclana=9;");
    EXPECT_EQ(t.boxes().back(), "Вы были удачно приняты в клан");
    EXPECT_EQ(t.read(kOtherFile).clan, 9);
    // Anyone else, or a bad number, opens no chooser.
    const size_t boxes = t.boxes().size();
    t.user().name = "Даритель";
    t.go("about:viborclana=3;");
    EXPECT_EQ(t.platform.chosen_files.size(), 1u);
    t.user().name = "Velmar";
    for (std::string n : {"0", "23", "x"}) {
        t.go("about:viborclana=" + n + ";");
        EXPECT_EQ(t.platform.chosen_files.size(), 1u) << n;
    }
    EXPECT_EQ(t.boxes().size(), boxes);
}

TEST(Clans, TheHeadAcceptsAndRemovesMembers) {
    TransferWorld t;
    // Being the head takes both flags and a clan number; the accepted member gets that number but
    // not the rank.
    t.user().in_clan = t.user().clan_head = true;
    t.user().clan = 5;
    EXPECT_TRUE(has(t.go("about:clani", std::nullopt),
                    "<INPUT TYPE=button value=\"Принять в клан\" "
                    "onclick=\"document.location='about:peredachaclana'\">"));
    EXPECT_TRUE(t.go("about:peredachaclana").starts_with("CLANI"));
    EXPECT_EQ(t.boxes().back(), "\"Получатель\" успешно принят в клан.");
    player other = t.read(kOtherFile);
    EXPECT_EQ(other.clan, 5);
    EXPECT_TRUE(other.in_clan);
    EXPECT_FALSE(other.clan_head);
    t.go("about:peredachaclana");
    EXPECT_EQ(t.boxes().back(), "Этот игрок уже в клане.");

    // Removal clears the number as well as the flag, so repeating it finds no member.
    t.go("about:sniatieclana");
    EXPECT_EQ(t.boxes().back(), "Клан успешно снят с \"Получатель\"");
    other = t.read(kOtherFile);
    EXPECT_EQ(other.clan, 0);
    EXPECT_FALSE(other.in_clan);
    t.go("about:sniatieclana");
    EXPECT_EQ(t.boxes().back(), "Этот игрок не в клане или у него другой клан.");
    // A head of the same clan cannot be removed, although the number matches.
    other.in_clan = other.clan_head = true;
    other.clan = 5;
    t.save_other(other);
    t.go("about:sniatieclana");
    EXPECT_EQ(t.boxes().back(), "Главу нельзя выгнать из клана :)");
    // An ordinary member, but of another clan: he gets the same refusal as someone without a clan,
    // and his file stays untouched.
    other.clan = 6;
    other.clan_head = false;
    t.save_other(other);
    const std::string before = t.bytes(kOtherFile);
    t.go("about:sniatieclana");
    EXPECT_EQ(t.boxes().back(), "Этот игрок не в клане или у него другой клан.");
    EXPECT_EQ(t.bytes(kOtherFile), before);
    // A cancelled choice changes nothing and shows the clan page.
    EXPECT_TRUE(t.go("about:peredachaclana", std::nullopt).starts_with("CLANI"));
    EXPECT_EQ(t.bytes(kOtherFile), before);
}

TEST(Clans, OnlyTheHeadOfAClanOtherThanChaosManagesMembers) {
    struct Case {
        bool in_clan, head;
        uint16_t clan;
    };
    // A member who is not the head, a head flag without membership, and a head of clan 22, which
    // the list of clans calls Хаос. All three see the same text instead of the buttons, and the
    // commands behind the buttons refuse them silently, before any file is chosen.
    for (const Case& c : {Case{true, false, 5}, Case{false, true, 5}, Case{true, true, 22}}) {
        TransferWorld t;
        t.user().in_clan = c.in_clan;
        t.user().clan_head = c.head;
        t.user().clan = c.clan;
        EXPECT_EQ(t.go("about:clani", std::nullopt), "CLANI[Вы в хаосе !]");
        for (std::string url : {"about:peredachaclana", "about:sniatieclana"}) {
            EXPECT_TRUE(t.go(url).starts_with("CLANI")) << url;
            EXPECT_EQ(t.platform.chosen_files.size(), 1u) << url;
        }
        EXPECT_TRUE(t.boxes().empty());
    }
}

TEST(Clans, TheRegistrationListFollowsMembership) {
    // Links counts the clans that can be joined, rows the clans that are shown.
    struct Case {
        const char* name;
        bool in_clan, head;
        int links, rows;
    };
    // Someone without a clan can join any of the 20 shown, a head sees them without links, and an
    // ordinary member sees none. The name in the last case gets an empty list even without a clan.
    const Case cases[] = {
        {"Даритель", false, false, 20, 20},
        {"Даритель", true, true, 0, 20},
        {"Даритель", true, false, 0, 0},
        {"Velmar сука", false, false, 0, 0},
    };
    for (const auto& c : cases) {
        TransferWorld t;
        t.user().name = c.name;
        t.user().in_clan = c.in_clan;
        t.user().clan_head = c.head;
        const std::string page = t.go("about:regclani", std::nullopt);
        int links = 0, rows = 0;
        // Each search starts one character after the previous match, so the loop advances and ends
        // when nothing more is found.
        for (size_t p = 0; (p = page.find("about:vsiatclan=", p)) != std::string::npos; ++p)
            ++links;
        // The template holds no line breaks, so each of these pairs closes one generated row.
        for (size_t p = 0; (p = page.find("<br><br>", p)) != std::string::npos; ++p) ++rows;
        EXPECT_EQ(links, c.links) << c.name << c.in_clan << c.head;
        EXPECT_EQ(rows, c.rows) << c.name << c.in_clan << c.head;
        // Clan 21 must stay off this list, in line with the limit of 20 for founding.
        EXPECT_FALSE(has(page, "clan21.gif"));
    }
}

}  // namespace
}  // namespace rg
