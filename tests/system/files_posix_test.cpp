// Writing a file of the game folder on Linux: the old content stays whole when the disk fills
// up mid-write (a file-size limit stands for it).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "system/files.h"

namespace rg {
namespace {

struct TempDir {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ristgrad-files-" + std::to_string(::getpid()));
    TempDir() { std::filesystem::create_directories(dir); }
    ~TempDir() { std::filesystem::remove_all(dir); }
};

std::string content(const std::filesystem::path& p) {
    std::string s;
    EXPECT_TRUE(read_file_bytes(p.string(), s));
    return s;
}

TEST(Files, AWriteThatCannotFinishLeavesTheOldFileWhole) {
    TempDir t;
    const auto path = t.dir / "sheet.html";
    ASSERT_TRUE(write_file_bytes(path.string(), "old sheet"));

    // A child process under a file-size limit stands for a disk that fills up mid-write.
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        int err = write_file_replacing(path.string(), std::string(64 * 1024, 'x'));
        ::_exit(err == EFBIG ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(content(path), "old sheet");
    EXPECT_FALSE(std::filesystem::exists(t.dir / "sheet.html.tmp"));
}

}  // namespace
}  // namespace rg
