// The files of the game folder that never change while the game runs: pictures, style sheets,
// scripts, the shell and the static pages. They are read once at start and served from memory
// under URLs that carry the version of the whole set ("/v/<version>/ItImages/x.gif"), so that a
// browser keeps each of them until a rebuilt set gives every URL a new version.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace rg {

class StaticFiles {
  public:
    struct File {
        std::string bytes;
        std::string type;  // Content-Type
    };

    // Reads the served folders (all but the character sheets, which change) and the static
    // pages of `root`; files that cannot be read are left out and served from disk.
    void load(const std::filesystem::path& root);

    // The file at a relative path with "/" ("ItImages/x.gif"), or nullptr.
    const File* find(std::string_view relative) const;
    // 16 hex digits: a digest of every file's name and content.
    const std::string& version() const { return version_; }
    // Where the pages find the game folder's files: "/v/" + version.
    std::string root_url() const { return "/v/" + version_; }
    size_t count() const { return files_.size(); }

  private:
    std::map<std::string, File, std::less<>> files_;
    std::string version_;
};

// The shell page with its own absolute file URLs ("/shell/...", "/ItImages/...") moved under
// `root_url`.
std::string versioned_shell_page(std::string_view html, std::string_view root_url);

}  // namespace rg
