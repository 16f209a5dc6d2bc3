// Building a World for a test: a fake platform, a game folder in a fresh temporary directory,
// and a manual clock.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "fake_platform.h"
#include "world/world.h"

namespace rg {

struct TestWorld {
    FakePlatform platform;
    std::unique_ptr<World> world;
    std::filesystem::path dir;  // the game folder of this test

    // An empty game folder with the given templates (UTF-8 text written as Windows-1251).
    TestWorld();
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    World& w() { return *world; }
    player& user() { return world->user(); }
    // Writes a file of the game folder, converting UTF-8 to Windows-1251.
    void write_cp1251(const std::string& name, const std::string& utf8) const;
    // Copies the staged game folder of the build (templates, item base, pictures) into dir.
    void copy_shipped_game() const;
};

// The staged game folder, copied once per process into a temporary folder; for benchmarks and
// tests that only read it.
const TestWorld& shipped_game_folder();

// A World after the real start-up in the shipped game folder, with its platform.
struct StartedWorld {
    FakePlatform platform;
    std::unique_ptr<World> world;
    StartedWorld();
};

}  // namespace rg
