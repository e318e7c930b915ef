#include <gtest/gtest.h>

#include <dirent.h>
#include <string>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/base/AtomicFile.h"
#include "support/temp_dir.h"

namespace {
int CountEntries(const std::string& dir) {
    int n = 0;
    DIR* d = opendir(dir.c_str());
    while (dirent* e = readdir(d)) n += e->d_name[0] != '.';
    closedir(d);
    return n;
}
}  // namespace

TEST(AtomicFileTest, ReplacesWholeFileAndKeepsMode) {
    TempDir dir;
    WriteTestFile("data.bin", "old contents");
    chmod("data.bin", 0600);
    ASSERT_TRUE(WriteFileAtomically("data.bin", "new", 3));
    EXPECT_EQ(ReadTestFile("data.bin"), "new");
    struct stat st;
    ASSERT_EQ(stat("data.bin", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(CountEntries("."), 1);  // no temporary left behind
}

TEST(AtomicFileTest, FailureLeavesTheOldFile) {
    TempDir dir;
    WriteTestFile("keep.txt", "precious");
    {
        AtomicFileWriter w;
        ASSERT_TRUE(w.Open("keep.txt"));
        w.Write("half");
    }  // dropped without commit
    EXPECT_EQ(ReadTestFile("keep.txt"), "precious");
    EXPECT_EQ(CountEntries("."), 1);

    EXPECT_FALSE(WriteFileAtomically("missing-folder/x.txt", "x", 1));

    SetAtomicWriteCrashBeforeRenameForTests(true);
    EXPECT_FALSE(WriteFileAtomically("keep.txt", "new", 3));
    SetAtomicWriteCrashBeforeRenameForTests(false);
    EXPECT_EQ(ReadTestFile("keep.txt"), "precious");
}

TEST(AtomicFileTest, WriteErrorsAreReported) {
    TempDir dir;
    WriteTestFile("keep.txt", "precious");
    // A file-size limit makes the write fail part way, as a full disk would.
    struct rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit small = old;
    small.rlim_cur = 16;
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    std::string big(1000, 'x');
    bool written = WriteFileAtomically("keep.txt", big.data(), big.size());
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadTestFile("keep.txt"), "precious");
    EXPECT_EQ(CountEntries("."), 1);

    AtomicFileWriter neverOpened;
    EXPECT_FALSE(neverOpened.Write("x"));
    EXPECT_FALSE(neverOpened.Commit());
}

TEST(AtomicFileTest, ADamagedFileIsKeptWholeAndTheNextWriteLeavesItThere) {
    TempDir dir;
    // Far larger than any file a reader takes in: the copy must not stop
    // where a reader stopped.
    std::string big(3 << 20, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + i / 4096);
    WriteTestFile("hof9.dat", big);
    ASSERT_EQ(KeepDamagedFile("hof9.dat"), "hof9.dat.bad");
    // Until the next write the file stays where it was, so it is never missing.
    EXPECT_EQ(ReadTestFile("hof9.dat"), big);
    ASSERT_TRUE(WriteFileAtomically("hof9.dat", "new", 3));
    EXPECT_EQ(ReadTestFile("hof9.dat"), "new");
    EXPECT_EQ(ReadTestFile("hof9.dat.bad"), big);

    // A later damage never replaces an older copy: it takes the next free
    // name, and the same damage seen again is not kept twice.
    WriteTestFile("hof9.dat.bad.3", "a copy from long ago");
    for (const char* damage : {"later damage", "later damage", "other damage", "third damage"}) {
        SCOPED_TRACE(damage);
        WriteTestFile("hof9.dat", damage);
        const std::string copy = KeepDamagedFile("hof9.dat");
        ASSERT_FALSE(copy.empty());
        EXPECT_EQ(ReadTestFile(copy), damage);
        ASSERT_TRUE(WriteFileAtomically("hof9.dat", "new", 3));
        EXPECT_EQ(ReadTestFile(copy), damage);
    }
    EXPECT_EQ(ReadTestFile("hof9.dat.bad"), big);
    EXPECT_EQ(ReadTestFile("hof9.dat.bad.2"), "later damage");
    EXPECT_EQ(ReadTestFile("hof9.dat.bad.3"), "a copy from long ago");
    EXPECT_EQ(ReadTestFile("hof9.dat.bad.4"), "other damage");
    EXPECT_EQ(ReadTestFile("hof9.dat.bad.5"), "third damage");
    EXPECT_FALSE(TestFileExists("hof9.dat.bad.6"));

    // Nothing is made for what is no plain file, nor for what is not there.
    ASSERT_EQ(mkdir("user3.pok", 0755), 0);
    ASSERT_EQ(mkfifo("user3.bak", 0644), 0);
    for (const char* name : {"user3.pok", "user3.bak", "missing.dat", "missing-folder/x.pok"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(KeepDamagedFile(name), "");
        struct stat st;
        EXPECT_NE(lstat((std::string(name) + ".bad").c_str(), &st), 0);
    }
}
