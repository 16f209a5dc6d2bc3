// Build step: converts a UTF-8 source file of the game folder (a page template) to Windows-1251.
#include <cstdio>
#include <string>

#include "base/cp1251.h"
#include "system/files.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: to_cp1251 SOURCE TARGET\n");
        return 2;
    }
    std::string text;
    if (!rg::read_file_bytes(argv[1], text)) {
        std::fprintf(stderr, "to_cp1251: cannot read %s\n", argv[1]);
        return 1;
    }
    if (!rg::write_file_bytes(argv[2], rg::utf8_to_cp1251(text))) {
        std::fprintf(stderr, "to_cp1251: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
