#include "web/redirect_file.h"

#include "system/private_files.h"
#include "system/utf8_path.h"
#include "web/access.h"

namespace rg {
namespace fs = std::filesystem;
namespace {

std::string attribute_text(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

std::string redirect_page(const std::string& address) {
    const std::string url = attribute_text(address);
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
           "<meta name=\"referrer\" content=\"no-referrer\">"
           "<meta http-equiv=\"refresh\" content=\"0;url=" +
           url + "\"><title>Ристград</title></head>\n<body><p><a href=\"" + url +
           "\">Открыть игру</a></p></body></html>\n";
}

std::optional<fs::path> write_redirect_file(const fs::path& game, const std::string& address) {
    const std::optional<fs::path> folder = private_runtime_folder(game);
    if (!folder) return std::nullopt;
    const fs::path file = *folder / ("ristgrad-" + make_token().substr(0, 16) + "-open.html");
    if (!write_private_file(file, redirect_page(address))) return std::nullopt;
    return file;
}

std::string file_url(const std::filesystem::path& file) {
    std::string path = generic_utf8_of(file);
    if (!path.starts_with('/')) path.insert(0, 1, '/');
    std::string out = "file://";
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : path) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            std::string_view("-._~/:").find(static_cast<char>(c)) != std::string_view::npos;
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace rg
