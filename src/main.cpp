// ristgrad: the game, served to the user's own browser from the current directory.
#include "web/host.h"

int main(int argc, char** argv) {
    auto options = rg::parse_options(argc, argv);
    if (!options) return 2;
    return rg::run_game(*options);
}
