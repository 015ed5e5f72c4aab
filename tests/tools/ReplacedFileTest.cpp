// A written file replaces its target whole or not at all, and no output may
// be an input.
#include "dressup/ReplacedFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifndef _WIN32
#  include <csignal>
#  include <sys/resource.h>
#  include <sys/stat.h>
#  include <sys/wait.h>
#  include <unistd.h>
#endif

namespace bpu::test {
namespace {

namespace fs = std::filesystem;

class ReplacedFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::path(::testing::TempDir()) /
                  ("replaced-file-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string path(const char* name) const { return (folder_ / name).string(); }
    static void write(const std::string& file, const std::string& text)
    {
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string read(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The names in the folder, sorted.
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path folder_;
};

TEST_F(ReplacedFileTest, ACommitReplacesTheTargetAndKeepsItsPermissions)
{
    const std::string target = path("g.dot");
    write(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // As the system keeps them (Windows knows read-only and read-write only).
    const fs::perms before = fs::status(target).permissions();
    {
        demo::ReplacedFile file(target);
        file.stream() << "new text";
        EXPECT_EQ(read(target), "old") << "replaced before the commit";
        file.commit();
    }
    EXPECT_EQ(read(target), "new text");
    EXPECT_EQ(fs::status(target).permissions(), before);
    EXPECT_EQ(names(), std::vector<std::string>{"g.dot"});
}

TEST_F(ReplacedFileTest, WithoutACommitTheTargetStaysAndNothingIsLeftBeside)
{
    const std::string target = path("g.dot");
    write(target, "old");
    {
        demo::ReplacedFile file(target);
        file.stream() << "half a graph";
    }
    EXPECT_EQ(read(target), "old");
    EXPECT_EQ(names(), std::vector<std::string>{"g.dot"});
    {
        demo::ReplacedFile file(path("new.dot"));
        file.stream() << "half a graph";
    }
    EXPECT_EQ(names(), std::vector<std::string>{"g.dot"}) << "an uncommitted new file appeared";
}

#ifndef _WIN32
TEST_F(ReplacedFileTest, ALinkedTargetIsReplacedWhereTheLinkPoints)
{
    const std::string target = path("real.dot");
    write(target, "old");
    fs::create_symlink("real.dot", path("link.dot"));
    demo::ReplacedFile file(path("link.dot"));
    file.stream() << "new";
    file.commit();
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path("link.dot"))));
    EXPECT_EQ(read(target), "new");
}

// A dangling link is followed too: the graph goes to the name it points at,
// and the link stays a link.
TEST_F(ReplacedFileTest, ADanglingLinkIsWrittenWhereItPoints)
{
    fs::create_symlink("later.dot", path("link.dot"));
    demo::ReplacedFile file(path("link.dot"));
    file.stream() << "new";
    file.commit();
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path("link.dot"))));
    EXPECT_EQ(read(path("later.dot")), "new");
    EXPECT_EQ(names(), (std::vector<std::string>{"later.dot", "link.dot"}));
}

// What cannot be replaced as the user meant is refused before anything is
// written, with a reason that names no temporary file; the folder is left
// as it was.
TEST_F(ReplacedFileTest, WhatCannotBeReplacedAsMeantIsRefused)
{
    write(path("linked.dot"), "old");
    fs::create_hard_link(path("linked.dot"), path("other.dot"));
    const struct {
        std::string target;
        const char* reason;
    } cases[] = {
        {path("linked.dot"), "it has 1 other hard link, which replacing it would leave with the old text"},
        {path("no-folder/g.dot"), "cannot create a file in its folder: No such file or directory"},
    };
    for (const auto& c : cases) {
        try {
            demo::ReplacedFile file(c.target);
            ADD_FAILURE() << c.target << ": started";
        } catch (const demo::OutputError& error) {
            EXPECT_EQ(std::string(error.what()), c.reason) << c.target;
        }
    }
    EXPECT_EQ(read(path("linked.dot")), "old");
    EXPECT_EQ(read(path("other.dot")), "old");
    EXPECT_EQ(names(), (std::vector<std::string>{"linked.dot", "other.dot"}));
}

// A new file gets the permissions a shell's redirection would give it: 0666
// less the umask.
TEST_F(ReplacedFileTest, ANewFileTakesItsPermissionsFromTheUmask)
{
    const struct {
        mode_t umask;
        fs::perms expected;
    } cases[] = {
        {022, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read},
        {077, fs::perms::owner_read | fs::perms::owner_write},
    };
    for (const auto& c : cases) {
        const mode_t before = ::umask(c.umask);
        const std::string target = path(("new-" + std::to_string(c.umask) + ".dot").c_str());
        {
            demo::ReplacedFile file(target);
            file.stream() << "new";
            file.commit();
        }
        ::umask(before);
        EXPECT_EQ(fs::status(target).permissions(), c.expected) << "umask " << c.umask;
    }
}

// The temporary file's name is short whatever the target's: a target of the
// longest name a file may have is written.
TEST_F(ReplacedFileTest, ATargetOfTheLongestNameIsWritten)
{
    const std::string name(255, 'n');
    write(path(name.c_str()), "old");
    demo::ReplacedFile file(path(name.c_str()));
    file.stream() << "new";
    file.commit();
    EXPECT_EQ(read(path(name.c_str())), "new");
    EXPECT_EQ(names(), std::vector<std::string>{name});
}

// A write that fails part way (here at a file-size limit, its signal ignored
// so that the write reports EFBIG) leaves the earlier file. Run in a child,
// whose limit ends with it.
TEST_F(ReplacedFileTest, AWriteThatFailsPartWayLeavesTheEarlierFile)
{
    const std::string target = path("g.dot");
    write(target, "the earlier graph");
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
        // The exception is gone before _exit, so that a leak check of the
        // child (valgrind) finds nothing held.
        int outcome = 1; // committed past the limit
        try {
            demo::ReplacedFile file(target);
            file.stream() << std::string(100000, 'x');
            file.commit();
        } catch (const demo::OutputError&) {
            outcome = 0;
        }
        _exit(outcome);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by a signal";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the commit did not fail; 3: no limit";
    EXPECT_EQ(read(target), "the earlier graph");
    EXPECT_EQ(names(), std::vector<std::string>{"g.dot"});
}
#endif

TEST_F(ReplacedFileTest, SameFileComparesIdentityNotNames)
{
    const std::string model = path("m.json");
    write(model, "{}");
    write(path("other.json"), "{}");
    EXPECT_TRUE(demo::sameFile(model, model));
    EXPECT_TRUE(demo::sameFile(model, (folder_ / "." / "m.json").string()));
    EXPECT_FALSE(demo::sameFile(model, path("other.json"))) << "same content, another file";
    EXPECT_FALSE(demo::sameFile(model, path("missing.json")));
#ifndef _WIN32
    fs::create_hard_link(model, path("hard.json"));
    fs::create_symlink("m.json", path("soft.json"));
    EXPECT_TRUE(demo::sameFile(path("hard.json"), model));
    EXPECT_TRUE(demo::sameFile(path("soft.json"), model));
    // Files that are neither regular nor directories are compared too, and
    // without being opened (a FIFO with no writer would block).
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    EXPECT_TRUE(demo::sameFile(path("fifo"), path("fifo")));
    EXPECT_FALSE(demo::sameFile(path("fifo"), model));
#endif
}

} // namespace
} // namespace bpu::test
