// Running one main-pane command straight through the one command table, without the router's
// redirects, and checking that the table knows it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands.h"

namespace rg {

inline Command run(World& w, std::string name, std::vector<std::string> args = {}) {
    Command c{std::move(name), std::move(args), {}, {}};
    EXPECT_TRUE(main_commands().dispatch(w, c)) << c.name;
    return c;
}

}  // namespace rg
