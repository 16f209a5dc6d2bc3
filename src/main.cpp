// ristgrad: the game, served to the user's own browser from the current directory.
#include <vector>

#include "web/host.h"
#include "system/program.h"

int main(int argc, char** argv) {
    std::vector<std::string> args = rg::utf8_arguments(argc, argv);
    std::vector<const char*> pointers;
    for (const std::string& a : args) pointers.push_back(a.c_str());
    auto options = rg::parse_options(static_cast<int>(pointers.size()), pointers.data());
    if (!options) return 2;
    return rg::run_game(*options);
}
