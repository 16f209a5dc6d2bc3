// Files of the game folder on Linux: the old content stays whole when the disk fills up
// mid-write (a file-size limit stands for it); a FIFO, a device or a socket in a file's place
// never holds the game up, and neither does a huge file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>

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

// Runs `op` in a child process: its result, or -1 when it has not returned within a few seconds
// (it waits on the file) or died.
int in_child(const std::function<int()>& op) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(5);
        ::_exit(op());
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whatever stands in a file's place, reading, appending to and replacing it return at once; only
// a regular file is read or written.
TEST(Files, SpecialFilesInAFilesPlaceAreNeitherWaitedOnNorRead) {
    TempDir t;
    const std::string fifo = (t.dir / "settings.login").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string socket_file = (t.dir / "history.tsv").string();
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket_file.c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string folder = (t.dir / "settings.set").string();
    std::filesystem::create_directory(folder);
    // A FIFO that a writer holds open, writing nothing.
    const std::string held = (t.dir / "saves.journal").string();
    ASSERT_EQ(::mkfifo(held.c_str(), 0600), 0);
    const int writer = ::open(held.c_str(), O_RDWR);
    ASSERT_GE(writer, 0);

    for (const std::string& path : {fifo, socket_file, folder, held, std::string("/dev/zero")}) {
        EXPECT_EQ(in_child([&] {
                      std::string bytes;
                      return static_cast<int>(read_file_bytes(path, bytes).problem);
                  }),
                  static_cast<int>(FileProblem::not_a_file))
            << path;
        EXPECT_EQ(in_child([&] {
                      bool handed = false;
                      const FileRead r = read_file_tail(
                          path, 1024, [&](std::string_view, bool) { handed = true; });
                      return handed ? 100 : static_cast<int>(r.problem);
                  }),
                  static_cast<int>(FileProblem::not_a_file))
            << path;
    }
    for (const std::string& path : {fifo, held, folder}) {
        EXPECT_EQ(in_child([&] {
                      FileState before, after;
                      return append_line(path, "header", "line\n", before, after) ? 1 : 0;
                  }),
                  0)
            << path;
    }
    // A FIFO where the new content is first written, with nobody reading it and with a reader:
    // the write fails, the file stays as it was.
    const std::string sheet = (t.dir / "sheet.html").string();
    ASSERT_TRUE(write_file_bytes(sheet, "old sheet"));
    const std::string tmp = sheet + ".tmp";
    ASSERT_EQ(::mkfifo(tmp.c_str(), 0600), 0);
    auto replace = [&] { return write_file_replacing(sheet, "new sheet") != 0 ? 1 : 0; };
    EXPECT_EQ(in_child(replace), 1);
    EXPECT_EQ(content(sheet), "old sheet");
    const int tmp_reader = ::open(tmp.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(tmp_reader, 0);
    EXPECT_EQ(in_child(replace), 1);
    EXPECT_EQ(content(sheet), "old sheet");
    ::close(tmp_reader);
    ::close(writer);
    ::close(sock);
}

// A file larger than its reader's bound is refused before a byte of it is read: a sparse file of
// 40 GiB costs nothing to refuse; one within the bound is read whole.
TEST(Files, AHugeFileIsRefusedUnread) {
    TempDir t;
    const std::string huge = (t.dir / "settings.login").string();
    ASSERT_TRUE(write_file_bytes(huge, ""));
    ASSERT_EQ(::truncate(huge.c_str(), 40ll << 30), 0);
    const auto start = std::chrono::steady_clock::now();
    std::string bytes = "left over";
    EXPECT_EQ(read_file_bytes(huge, bytes, 256).problem, FileProblem::too_large);
    EXPECT_EQ(read_file_bytes(huge, bytes).problem, FileProblem::too_large);
    EXPECT_TRUE(bytes.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

}  // namespace
}  // namespace rg
