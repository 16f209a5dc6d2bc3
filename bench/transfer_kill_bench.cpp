// Transfers killed at random moments. A child process plays two characters of the shipped game
// folder, "Аня" and "Боря", giving credits and items back and forth without pause; the parent
// kills it with SIGKILL after a random delay, starts the game again in the folder (the real
// start-up, which looks at the journal of saves) and reads both save files: their money and
// their items must add up to what the two had at the beginning.
//   transfer_kill_bench [KILLS (default 200)] [LONGEST DELAY IN MS (default 40)]
// Prints the kills, how many of them landed inside a change of the files (the start found its
// journal or staged files), and how many left money or items that do not add up (target 0).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/commands.h"
#include "app/startup.h"
#include "character/inventory.h"
#include "storage/save_journal.h"
#include "storage/savefile.h"
#include "test_world.h"

namespace rg {
namespace {

constexpr const char* kA = "Аня.rgsav";
constexpr const char* kB = "Боря.rgsav";
constexpr int kItemsEach = 10;
constexpr double kCreditsEach = 1000;

// A start of the game in the folder: what the start-up did with the journal (looked at first,
// so that it can be counted; the start-up then finds the folder in order), then the start-up.
struct Start {
    FakePlatform platform;
    std::unique_ptr<World> world = std::make_unique<World>(platform);
    Recovery recovered;
    explicit Start(const std::filesystem::path& dir) : recovered(recover_saves(dir.string())) {
        start_up(*world, dir.string(), 0);
    }
};

struct Totals {
    double credits = 0;
    int items = 0;
};

void command(World& w, FakePlatform& p, std::string name, std::vector<std::string> args,
             const char* pick) {
    p.chosen_files.assign({std::string(pick)});
    p.boxes.clear();
    Command c{std::move(name), std::move(args), {}, {}};
    main_commands().dispatch(w, c);
}

// The child: gives back and forth until it is killed.
[[noreturn]] void play(World& w, FakePlatform& p) {
    for (unsigned round = 0;; ++round) {
        const bool anya = round % 2 == 0;
        load_game(w, anya ? kA : kB);
        const char* to = anya ? kB : kA;
        command(w, p, "peredacha", {"1", std::to_string(1 + round % 9)}, to);
        if (w.user().inv_count > 1) command(w, p, "peredachavesch", {"1"}, to);
    }
}

Totals totals(World& w) {
    Totals t;
    for (const char* file : {kA, kB}) {
        player c = w.players[0];
        uint32_t time = 0;
        if (FileResult r = read_save(w, file, c, time); !r) {
            std::fprintf(stderr, "%s\n", r.message.c_str());
            return {-1, -1};
        }
        t.credits += c.credits;
        t.items += c.inv_count - 1;
    }
    return t;
}

int run(int kills, int longest_ms) {
    TestWorld folder;
    folder.copy_shipped_game();
    Start started(folder.dir);
    World& w = *started.world;
    // Two characters of one clan: their transfers are never counted towards a block.
    player a = w.user();
    a.name = "Аня";
    a.in_clan = true;
    a.clan = 3;
    a.credits = kCreditsEach;
    a.invent.resize(1);
    a.inv_count = 1;
    for (int k = 0; k < kItemsEach; ++k)
        add_item(w, a, w.catalogue[static_cast<size_t>(10 + 17 * k)]);
    player b = a;
    b.name = "Боря";

    std::mt19937 rng(20261221);
    std::uniform_int_distribution<int> delay_us(0, longest_ms * 1000);
    int inside_change = 0;
    int wrong = 0;
    for (int i = 0; i < kills; ++i) {
        write_save(w, kA, a, 0);
        write_save(w, kB, b, 0);
        const pid_t child = ::fork();
        if (child == 0) play(w, started.platform);
        ::usleep(static_cast<useconds_t>(delay_us(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        // The next start, in the same folder.
        Start next(folder.dir);
        if (next.recovered.completed || next.recovered.rolled_back) ++inside_change;
        const Totals t = totals(*next.world);
        if (t.credits != 2 * kCreditsEach || t.items != 2 * kItemsEach) {
            ++wrong;
            std::fprintf(stderr, "kill %d: %.2f кр., %d items\n", i, t.credits, t.items);
        }
    }
    std::printf("kills: %d\nkilled inside a change of the files: %d\nmoney or items wrong: %d\n",
                kills, inside_change, wrong);
    return wrong == 0 ? 0 : 1;
}

}  // namespace
}  // namespace rg

int main(int argc, char** argv) {
    const int kills = argc > 1 ? std::atoi(argv[1]) : 200;
    const int longest = argc > 2 ? std::atoi(argv[2]) : 40;
    return rg::run(kills, longest);
}
