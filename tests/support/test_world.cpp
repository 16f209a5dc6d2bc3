/*
 * Gives each test a World on a fake platform with a temporary folder of its own, deleted along
 * with it. Tests fill that folder file by file or with the whole shipped game. A StartedWorld
 * instead runs start_up on one shipped copy shared by the process.
 */
#include "test_world.h"

#include <unistd.h>
#include <atomic>

#include "app/startup.h"
#include "base/cp1251.h"
#include "system/files.h"
#include "system/utf8_path.h"

namespace rg {

TestWorld::TestWorld() {
    static std::atomic<int> counter{0};
    // The process id separates parallel runs and the counter separates worlds within one run.
    dir = std::filesystem::temp_directory_path() /
          ("ristgrad-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    world = std::make_unique<World>(platform);
    world->base_path = utf8_of(dir);
    world->page_root = world->base_path;
    world->image_path = world->base_path + "/ItImages";
    world->capital_path = world->base_path + "/capital";
    world->catalogue[0] = empty_item();
    // Entry 0 is a placeholder, so a count of 1 means nothing is owned.
    for (auto& p : world->players) p.invent.push_back(empty_item()), p.inv_count = 1;
    seed(world->rng, 12345);
}

TestWorld::~TestWorld() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dir, ec);
}

void TestWorld::write_cp1251(const std::string& name, const std::string& utf8) const {
    write_file_bytes(utf8_of(dir / path_from_utf8(name)), utf8_to_cp1251(utf8));
}

void TestWorld::copy_shipped_game() const {
    std::filesystem::copy(RISTGRAD_GAME_STAGE, dir,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}

const TestWorld& shipped_game_folder() {
    static const auto* t = [] {
        auto* w = new TestWorld;
        w->copy_shipped_game();
        return w;
    }();
    return *t;
}

StartedWorld::StartedWorld() : world(std::make_unique<World>(platform)) {
    start_up(*world, shipped_game_folder().dir.string(), 0);
}

}  // namespace rg
