// The pane routers with boxes that wait: a box is answered only after the input lines that
// follow it have run, as commands behind the box, the way timers and the program's own pane
// refreshes run behind a real one (the host refuses the player's own commands meanwhile; here
// every command gets through, the hardest case for a handler that goes on after its box).
//
// Input: lines. A line starting with "!" answers the box waiting at that moment: for a Yes/No
// box, "!y" (or "!1", "!Д") is Yes and anything else No; for the file chooser, "!" followed by a
// digit picks that file of the game folder's list and anything else cancels. Any other line is a
// navigation, as in router_fuzz: its first byte chooses the pane, the rest is what the host gets
// after "/p/<pane>/". A box with no answering line left gets No (or a cancelled chooser).
//
// Every input starts from the same character "Аня" in play with four items and money, the save
// of her other character "Боря", a copy of her own save under another name and a save of Боря
// under another name. Besides the sanitizers and the bound checks, it checks that the inventory
// stays in step with its count and that no other character's save changes while a battle runs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands.h"
#include "app/startup.h"
#include "base/cp1251.h"
#include "system/files.h"
#include "base/random.h"
#include "character/inventory.h"
#include "fuzz_world.h"
#include "storage/savefile.h"
#include "web/game_files.h"
#include "web/pane_url.h"

namespace rg::fuzz {
namespace {

constexpr std::string_view kOwnFile = "Аня.rgsav";
constexpr std::string_view kOtherFile = "Боря.rgsav";
constexpr int kDeepestBox = 4;
constexpr int kMostLines = 64;

struct Lines {
    std::string_view text;
    int taken = 0;
    std::optional<std::string_view> next() {
        while (!text.empty() && taken < kMostLines) {
            const size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
            ++taken;
            if (!line.empty()) return line;
        }
        return std::nullopt;
    }
};

class BoxPlatform : public QuietPlatform {
  public:
    World* world = nullptr;
    Lines* lines = nullptr;
    // The bytes of the other character's save when the running battle was first seen.
    std::optional<std::string> other_in_battle;

    void message(const std::string&, BoxKind, const std::string&) override { wait(); }
    bool ask_yes_no(const std::string&, const std::string&, Answer) override {
        const std::string_view a = wait();
        return a.starts_with("y") || a.starts_with("Y") || a.starts_with("1") || a.starts_with("Д");
    }
    std::optional<std::string> choose_save_file() override {
        const std::string_view a = wait();
        if (a.empty() || a[0] < '0' || a[0] > '9') return std::nullopt;
        const std::vector<std::string> files = list_save_files(game_folder());
        const size_t i = static_cast<size_t>(a[0] - '0');
        if (i >= files.size()) return std::nullopt;
        return files[i];
    }

    // One navigation line, with the checks before and after it.
    void run_line(std::string_view line) {
        check();
        const auto pane = static_cast<Pane>(static_cast<unsigned char>(line[0]) % kPaneCount);
        navigate_fully(*world, pane, "about:" + decode_pane_rest(line.substr(1)));
        check();
    }

    void check() {
        World& w = *world;
        if (!inventory_in_step(w.user())) std::abort();
        if (!w.battle.running) {
            other_in_battle.reset();
            return;
        }
        std::string bytes;
        read_file_bytes((game_folder() / kOtherFile).string(), bytes);
        if (!other_in_battle)
            other_in_battle = std::move(bytes);
        else if (*other_in_battle != bytes)
            std::abort();  // another character's save was written during a battle
    }

  private:
    // Runs the lines behind the box until one answers it; the answer's text after "!".
    std::string_view wait() {
        check();
        if (!lines || depth_ >= kDeepestBox) return {};
        ++depth_;
        std::string_view answer;
        while (auto line = lines->next()) {
            if ((*line)[0] == '!') {
                answer = line->substr(1);
                break;
            }
            run_line(*line);
        }
        --depth_;
        check();
        return answer;
    }
    int depth_ = 0;
};

struct BoxWorld {
    BoxPlatform platform;
    std::unique_ptr<World> world = std::make_unique<World>(platform);
    player start;
    uint32_t start_time = 0;
    std::vector<std::pair<std::string, std::string>> files;  // name, bytes

    BoxWorld() {
        platform.world = world.get();
        World& w = *world;
        seed(w.rng, 12345);
        start_up(w, game_folder().string(), 0);
        player& u = w.user();
        u.name = "Аня";
        u.level = 5;
        u.credits = 1000;
        // A shirt-like first item and three of another, as a player's backpack may hold.
        for (int k : {1, 2, 2, 2}) add_item(w, u, w.catalogue[static_cast<size_t>(k * 40)]);
        start = u;
        player other = u;
        other.name = "Боря";
        other.credits = 100;
        add(std::string(kOwnFile), u);
        add(std::string(kOtherFile), other);
        add("Копия.rgsav", u);
        add("Левый.rgsav", other);
    }
    void add(const std::string& name, player c) {
        write_save(*world, name, c, start_time);
        std::string bytes;
        read_file_bytes((game_folder() / name).string(), bytes);
        files.emplace_back(name, std::move(bytes));
    }
    // Every input starts from the same character and the same files.
    void reset() {
        World& w = *world;
        w.user() = start;
        w.play_time = start_time;
        w.battle.running = false;
        w.place = {};
        w.bank_visit.logged_in = false;
        w.chat.log.clear();
        w.message_log.clear();
        w.battle.log.clear();
        w.battle.log_entries.clear();
        for (const auto& [name, bytes] : files) write_game_file(name, bytes);
        platform.other_in_battle.reset();
    }
};

}  // namespace
}  // namespace rg::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return -1;
    static rg::fuzz::BoxWorld started;
    started.reset();
    rg::fuzz::Lines lines{rg::fuzz::as_text(data, size)};
    started.platform.lines = &lines;
    while (auto line = lines.next())
        if ((*line)[0] != '!') started.platform.run_line(*line);
    started.platform.lines = nullptr;
    return 0;
}
