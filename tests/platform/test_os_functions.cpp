/*
 * Exercises the platform layer's Windows-style calls on a POSIX system: path conversion, opening
 * and copying files, folder search, text helpers, tick count, input state and program launching.
 * The file tests work in a TempDir, where relative names and dir.Path names lead to the same
 * files. The layer keeps process-wide state, such as the resource folder, the remembered user data
 * folder, key states and handlers. Tests therefore put back or reset what they set, with
 * ResourceFolder and ScopedEnv doing so in their destructors, because state left behind can change
 * the result of a later test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSFunctions.h"
#include "platform/base/Paths.h"
#include "support/temp_dir.h"

namespace {

// Reads from the stream's current position in pieces of up to 512 bytes and leaves closing to the
// caller. Appending by count keeps zero bytes. A read error also ends the loop and looks like a
// shorter file.
std::string ReadAll(FILE* f) {
    std::string text;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    return text;
}

// Puts the resource folder back for the next test.
struct ResourceFolder {
    explicit ResourceFolder(const std::string& path) { SetResourcesPath(path.c_str()); }
    // Paths.ResourceFolderAlwaysEndsInSeparator expects "./" before it sets anything, so a folder
    // left behind here would make it fail.
    ~ResourceFolder() { SetResourcesPath(nullptr); }
};

// Sets or clears an environment variable for one test.
class ScopedEnv {
public:
    // The old value is copied because the pointer from getenv may stop being valid once the
    // variable is changed. A null value removes the variable while the object lives.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        if (had_) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Objects for the same variable can be nested: the inner one goes first and restores the outer
    // one's value, then the outer one restores the original.
    ~ScopedEnv() {
        if (had_)
            setenv(name_.c_str(), old_.c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::string old_;
    // Tells a variable that was unset from one set to empty text, which must be put back as empty
    // rather than removed.
    bool had_ = false;
};

}  // namespace

TEST(PathConversion, BackslashesAndTrailingBlanks) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Blanks are cut from the end but not from the front, and a text of nothing but blanks becomes
    // empty.
    const Case cases[] = {
        {"data\\sub\\x.hs  ", "data/sub/x.hs"}, {".\\streams", "./streams"}, {"C:\\games\\a", "C:/games/a"},
        {" lead blank ", " lead blank"},      {"", ""},                     {"   ", ""},
    };
    for (const Case& c : cases) {
        // The char* form converts in place and needs a writable copy; the longest input, 15
        // characters, fits easily. The std::string form must give the same text.
        char buf[64];
        std::strcpy(buf, c.in);
        EXPECT_STREQ(ConvertWinPathToOSSafePath(buf), c.out) << c.in;
        EXPECT_EQ(ConvertWinPathToOSSafePath(std::string(c.in)), c.out) << c.in;
    }
    EXPECT_EQ(ConvertWinPathToOSSafePath(static_cast<char*>(nullptr)), nullptr);
}

TEST(PathConversion, TerminatingSeparator) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Empty input becomes "./" and not "/", which would be the root. In the last case the trailing
    // blank has to go before the separator is added, or the result would be "./a/b /".
    const Case cases[] = {{"", "./"}, {"data\\", "data/"}, {"data", "data/"}, {".\\a\\b ", "./a/b/"}};
    for (const Case& c : cases) {
        char buf[32];
        std::strcpy(buf, c.in);
        EXPECT_STREQ(ConvertWinPathToOSSafePathWithTerminatingSeperator(buf), c.out) << c.in;
    }
    // No room for the separator: the converted path stays, within its buffer.
    char small[4] = "a\\b";
    // Three characters and the NUL fill the four bytes; a separator would need a fifth.
    EXPECT_STREQ(ConvertWinPathToOSSafePathWithTerminatingSeperator(small), "a/b");
}

TEST(PathConversion, CoreDataPathPutsResourceFolderInFront) {
    ResourceFolder res("/opt/casino/res");
    EXPECT_STREQ(resourcesPath(), "/opt/casino/res/");
    char buf[64] = ".\\data\\x.prf";
    EXPECT_STREQ(ConvertPathToCoreDataPath(buf), "/opt/casino/res/./data/x.prf");
    // The full path would take 16 characters for the folder, 10 for the name and a NUL, 27 bytes
    // against 12, so the text is just converted and gets no folder.
    char tight[12] = "data\\y.prf";
    EXPECT_STREQ(ConvertPathToCoreDataPath(tight), "data/y.prf");  // would not fit
}

TEST(Paths, ResourceFolderAlwaysEndsInSeparator) {
    EXPECT_STREQ(resourcesPath(), "./");
    SetResourcesPath("pack");
    EXPECT_STREQ(resourcesPath(), "pack/");
    SetResourcesPath("pack/");
    EXPECT_STREQ(resourcesPath(), "pack/");
    // Empty text gives the current folder, which also leaves the default in place for the tests
    // that follow.
    SetResourcesPath("");
    EXPECT_STREQ(resourcesPath(), "./");
}

// The folder is remembered after it is first worked out, so each block changes the environment and
// then calls ResetUserDataPathForTests. Without the reset the second block would get the first
// block's folder.
TEST(Paths, UserDataFolderUnderXdgDataHomeElseHome) {
    TempDir dir;
    {
        // The value ends in a separator to check that the result has one, not two, before
        // "casino".
        ScopedEnv xdg("XDG_DATA_HOME", (dir.Path("xdg") + "/").c_str());
        ResetUserDataPathForTests();
        std::string first = userDataPath();
        EXPECT_EQ(first, dir.Path("xdg/casino/"));
        struct stat st;
        EXPECT_TRUE(stat(first.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
        EXPECT_STREQ(userDataPath(), first.c_str());  // remembered
        EXPECT_TRUE(chdirToUserData());
        // getcwd reports the path with symbolic links resolved, so the comparison below relies on
        // a temporary folder whose own path contains none.
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        EXPECT_EQ(std::string(cwd) + "/", first);
    }
    {
        // A relative value is passed over, and the folder is then built from HOME.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        ScopedEnv home("HOME", dir.Path("home").c_str());
        ResetUserDataPathForTests();
        EXPECT_EQ(std::string(userDataPath()), dir.Path("home/.local/share/casino/"));
    }
    {
        // A folder that cannot be made gives "." and is tried again next time.
        WriteTestFile(dir.Path("blocked"), "a file, not a folder");
        ScopedEnv xdg("XDG_DATA_HOME", dir.Path("blocked").c_str());
        ResetUserDataPathForTests();
        EXPECT_STREQ(userDataPath(), ".");
    }
    // Runs after the environment is restored, so nothing remembered here reaches a later test.
    ResetUserDataPathForTests();
}

TEST(Paths, CreatePathIfNeededMakesEveryLevel) {
    TempDir dir;
    EXPECT_TRUE(CreatePathIfNeeded("a/b/c/"));
    struct stat st;
    EXPECT_TRUE(stat("a/b/c", &st) == 0 && S_ISDIR(st.st_mode));
    EXPECT_TRUE(CreatePathIfNeeded(dir.Path("a/b/c")));  // already there
    // A plain file in the middle of a path cannot hold a folder, so the call has to fail.
    WriteTestFile("file", "x");
    EXPECT_FALSE(CreatePathIfNeeded("file/below"));
}

// The steps depend on their order: with no copy in the current folder the read falls back to the
// resource folder, the write then creates a local copy, and the next read finds that copy first.
// The string tried receives the converted path of the last place looked at.
TEST(FileOpen, ReadFallsBackToResourceFolderAndWritesGoToCurrentFolder) {
    TempDir dir;
    ResourceFolder res(dir.Path("res"));
    WriteTestFile("res/data/only.txt", "resource copy");
    // The folder must exist for the later write, but the file in it must not, or the first read
    // would not fall back.
    ASSERT_EQ(mkdir("data", 0755), 0);

    std::string tried;
    FILE* f = OSFileOpen(".\\data\\only.txt", "rb", tried);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ReadAll(f), "resource copy");
    std::fclose(f);
    EXPECT_EQ(tried, dir.Path("res/./data/only.txt"));

    // Asked before the write, while the resource copy is the one that exists. The longer path
    // replaces the text in the same array, hence the spare room.
    char path[260] = ".\\data\\only.txt";
    EXPECT_STREQ(ConvertPathToReadOnlyDataPath(path), dir.Path("res/./data/only.txt").c_str());

    f = OSFileOpen(".\\data\\only.txt", "wb", tried);
    ASSERT_NE(f, nullptr);
    std::fputs("user copy", f);
    std::fclose(f);
    EXPECT_EQ(tried, "./data/only.txt");
    EXPECT_EQ(ReadTestFile("res/data/only.txt"), "resource copy");

    f = OSFileOpen("data\\only.txt", "rb", tried);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ReadAll(f), "user copy");
    std::fclose(f);
    EXPECT_EQ(tried, "data/only.txt");

    // Both places miss, and tried names the resource folder because it comes second.
    EXPECT_EQ(OSFileOpen("data\\missing.txt", "rb", tried), nullptr);
    EXPECT_EQ(tried, dir.Path("res/data/missing.txt"));
}

TEST(FileOpen, NamesAreFoundWhateverTheirCase) {
    TempDir dir;
    WriteTestFile("Data/Sub/Casino.INI", "hello");

    std::string resolved;
    EXPECT_TRUE(ResolvePathCaseInsensitive("data/sub/casino.ini", resolved));
    EXPECT_EQ(resolved, "Data/Sub/Casino.INI");
    // Doubled and trailing separators are kept; just the spelling of the names changes.
    EXPECT_TRUE(ResolvePathCaseInsensitive("./DATA//sub/", resolved));
    EXPECT_EQ(resolved, "./Data//Sub/");
    EXPECT_TRUE(ResolvePathCaseInsensitive(dir.Path("data/SUB/casino.ini"), resolved));
    EXPECT_EQ(resolved, dir.Path("Data/Sub/Casino.INI"));
    // A missing name keeps the real spelling of the folders that exist.
    EXPECT_FALSE(ResolvePathCaseInsensitive("data/SUB/new/x.txt", resolved));
    EXPECT_EQ(resolved, "Data/Sub/new/x.txt");

    FILE* f = OSFileOpen("DATA\\sub\\casino.ini", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ReadAll(f), "hello");
    std::fclose(f);

    // A write lands on the existing file rather than beside it.
    f = OSFileOpen("data\\SUB\\CASINO.ini", "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("changed", f);
    std::fclose(f);
    EXPECT_EQ(ReadTestFile("Data/Sub/Casino.INI"), "changed");
    // Shows that no second folder in lower case was made, which needs a file system that keeps
    // upper and lower case apart.
    EXPECT_FALSE(TestFileExists("data"));
}

// A folder's names are listed once and kept while it is unchanged: a name
// added, removed or renamed later is seen at the next look-up.
TEST(FileOpen, ALaterChangeToAKeptFolderIsSeen) {
    TempDir dir;
    WriteTestFile("Old/First.txt", "1");
    // Listings are kept only for folders unchanged for a while: age this one.
    const timespec longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, "Old", longAgo, 0), 0);
    std::string resolved;
    EXPECT_TRUE(ResolvePathCaseInsensitive("old/FIRST.txt", resolved));
    EXPECT_FALSE(ResolvePathCaseInsensitive("old/second.txt", resolved));
    // Asked twice so that the second miss can come from the kept listing. It must not hide the
    // file created next, which updates the folder's modification time.
    EXPECT_FALSE(ResolvePathCaseInsensitive("old/second.txt", resolved));
    WriteTestFile("Old/Second.TXT", "2");
    EXPECT_TRUE(ResolvePathCaseInsensitive("old/second.txt", resolved));
    EXPECT_EQ(resolved, "Old/Second.TXT");
    // Aged again so that the listing with Second.TXT can be kept; the rename then has to make it
    // out of date.
    ASSERT_EQ(utimensat(AT_FDCWD, "Old", longAgo, 0), 0);
    EXPECT_TRUE(ResolvePathCaseInsensitive("OLD/second.txt", resolved));
    ASSERT_EQ(std::rename("Old/Second.TXT", "Old/third.txt"), 0);
    EXPECT_FALSE(ResolvePathCaseInsensitive("old/second.txt", resolved));
    FILE* f = OSFileOpen("old\\THIRD.txt", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ReadAll(f), "2");
    std::fclose(f);
}

TEST(FileOpen, LengthAndExistence) {
    TempDir dir;
    WriteTestFile("empty.txt", "");
    WriteTestFile("five.txt", "12345");
    ASSERT_EQ(mkdir("folder", 0755), 0);

    // A missing file gives -1 and an empty one 0, so a caller can tell them apart.
    EXPECT_EQ(OSFileLength("missing.txt"), -1);
    EXPECT_FALSE(OSFileExists("missing.txt"));
    EXPECT_EQ(OSFileLength("empty.txt"), 0);
    EXPECT_TRUE(OSFileExists("empty.txt"));
    EXPECT_EQ(OSFileLength(".\\five.txt"), 5);
    EXPECT_EQ(OSFileLength("folder"), -1);  // a folder is not a data file
    EXPECT_EQ(OSFileLength(static_cast<FILE*>(nullptr)), -1);

    FILE* f = std::fopen("five.txt", "rb");
    ASSERT_NE(f, nullptr);
    // From position 2 just 3 bytes are left, so a result of 5 shows that the whole file is
    // measured, and ftell shows that the position is put back.
    std::fseek(f, 2, SEEK_SET);
    EXPECT_EQ(OSFileLength(f), 5);
    EXPECT_EQ(std::ftell(f), 2);
    std::fclose(f);
}

// A named pipe, a device or a folder in a file's place never opens, and an
// open never waits on a pipe with nobody at its other end. Should an open
// wait, a helper opens the pipe's other end after a while so the test ends
// (and fails) rather than hangs.
TEST(FileOpen, OnlyPlainFilesOpenAndNothingWaitsOnAPipe) {
    TempDir dir;
    ASSERT_EQ(mkfifo("pipe", 0644), 0);
    ASSERT_EQ(mkdir("folder", 0755), 0);
    WriteTestFile("plain.txt", "plain");
    struct Case {
        const char* what;
        std::function<FILE*()> open;
        int error;  // the errno of a refusal (-1 any); 0 for an open
    } cases[] = {
        {"a pipe read", [] { return OSFileOpen("pipe", "rb"); }, -1},
        {"a pipe written", [] { return OSFileOpen("pipe", "wb"); }, -1},
        {"a pipe read by path", [] { return OSOpenPlainFile("pipe"); }, EINVAL},
        {"a device", [] { return OSOpenPlainFile("/dev/null"); }, EINVAL},
        {"a folder", [] { return OSOpenPlainFile("folder"); }, EISDIR},
        {"nothing", [] { return OSOpenPlainFile("missing.txt"); }, ENOENT},
        {"a plain file", [] { return OSOpenPlainFile("plain.txt"); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::atomic<bool> returned{false};
        // Waits about half a second (50 rounds of 10 ms), then keeps opening both ends of the pipe
        // until the call returns or 150 rounds have passed. Opening the read end releases a
        // waiting writer, the write end a waiting reader. O_NONBLOCK keeps the helper itself from
        // waiting.
        std::thread unblock([&returned] {
            for (int i = 0; i < 150 && !returned; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                if (i < 50) continue;
                for (int flags : {O_RDONLY | O_NONBLOCK, O_WRONLY | O_NONBLOCK}) {
                    const int fd = ::open("pipe", flags);
                    if (fd >= 0) ::close(fd);
                }
            }
        });
        errno = 0;
        FILE* f = c.open();
        // Saved at once because later calls may change errno. The helper's failed opens do not
        // disturb it, since errno belongs to one thread.
        const int error = errno;
        returned = true;
        // Joined before the first ASSERT below: a failed ASSERT leaves the function, and
        // destroying a thread that is still joinable ends the process. The helper also refers to
        // the local flag returned.
        unblock.join();
        if (c.error == 0) {
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(ReadAll(f), "plain");
        } else {
            EXPECT_EQ(f, nullptr);
            if (c.error > 0) {
                EXPECT_EQ(error, c.error);
            }
        }
        if (f) std::fclose(f);
    }
    EXPECT_TRUE(OSIsNotAPlainFile("pipe"));
    EXPECT_TRUE(OSIsNotAPlainFile("folder"));
    EXPECT_FALSE(OSIsNotAPlainFile("plain.txt"));
    // A missing name gives false too, so false does not prove that a plain file is there.
    EXPECT_FALSE(OSIsNotAPlainFile("missing.txt"));
}

TEST(FileCopy, CopiesWholeFilesAndNeverHarmsTheDestinationOnFailure) {
    TempDir dir;
    ResourceFolder res(dir.Path("res"));
    std::string big(10000, '\0');
    // Multiplying by 7 runs through all 256 byte values, zero included, before repeating, so a
    // copy that stopped at a zero byte would differ.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    WriteTestFile("big.bin", big);
    WriteTestFile("res/packed.txt", "from the pack");
    WriteTestFile("dest.txt", "keep me");

    EXPECT_EQ(OSCopyFile("big.bin", "copy.bin", false), 1);
    EXPECT_EQ(ReadTestFile("copy.bin"), big);

    // With true as the last argument an existing destination makes the copy fail; with false it is
    // replaced, provided the source can be found.
    EXPECT_EQ(OSCopyFile("big.bin", "dest.txt", true), 0);
    EXPECT_EQ(ReadTestFile("dest.txt"), "keep me");
    EXPECT_EQ(OSCopyFile("missing.bin", "dest.txt", false), 0);
    EXPECT_EQ(ReadTestFile("dest.txt"), "keep me");

    EXPECT_EQ(OSCopyFile("packed.txt", "dest.txt", false), 1);  // source from the resource folder
    EXPECT_EQ(ReadTestFile("dest.txt"), "from the pack");

    // No temporary files are left behind.
    std::set<std::string> names;
    _finddata_t data;
    long h = _findfirst("./*", &data);
    ASSERT_NE(h, -1);
    // The first match is already in data when _findfirst returns, so it is stored before _findnext
    // overwrites it.
    do names.insert(data.name);
    while (_findnext(h, &data) == 0);
    _findclose(h);
    EXPECT_EQ(names, (std::set<std::string>{".", "..", "big.bin", "copy.bin", "dest.txt", "res"}));
}

TEST(Folders, RemovalNeverFollowsLinksOutOfTheTree) {
    TempDir dir;
    WriteTestFile("outside/precious.txt", "still here");
    WriteTestFile("tree/a/b/file.txt", "x");
    WriteTestFile("tree/top.txt", "y");
    ASSERT_EQ(symlink(dir.Path("outside").c_str(), "tree/a/linkdir"), 0);
    ASSERT_EQ(symlink(dir.Path("outside/precious.txt").c_str(), "tree/linkfile"), 0);
    // The links themselves must be removed, even one whose target does not exist, or the folders
    // holding them would not be empty and could not go.
    ASSERT_EQ(symlink("/nonexistent/target", "tree/dangling"), 0);

    EXPECT_EQ(_rmdir(".\\tree"), 0);
    EXPECT_FALSE(TestFileExists("tree"));
    EXPECT_EQ(ReadTestFile("outside/precious.txt"), "still here");

    // A link named as the folder itself is not entered.
    ASSERT_EQ(symlink(dir.Path("outside").c_str(), "alias"), 0);
    EXPECT_NE(_rmdir("alias"), 0);
    EXPECT_EQ(ReadTestFile("outside/precious.txt"), "still here");

    EXPECT_EQ(_mkdir(".\\made"), 0);
    struct stat st;
    ASSERT_EQ(stat("made", &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // An existing folder is a failure here, while CreatePathIfNeeded accepts it.
    EXPECT_NE(_mkdir("made"), 0);
}

TEST(DirectorySearch, ReportsMatchesWithAttributesAndSizes) {
    TempDir dir;
    WriteTestFile("faces/anna.fac", "12345");
    WriteTestFile("faces/bob.fac", "");
    WriteTestFile("faces/old.v1.fac", "x");
    WriteTestFile("faces/readme.txt", "x");
    ASSERT_EQ(mkdir("faces/sub.fac", 0755), 0);

    // Gathers the matching names in a set, so the order in which the folder lists them does not
    // matter. The lambda returns a value, so it can use EXPECT but not ASSERT, which returns
    // without one.
    auto collect = [](const char* pattern) {
        std::set<std::string> names;
        _finddata_t data;
        long h = _findfirst(pattern, &data);
        if (h == -1) return names;
        do {
            names.insert(data.name);
            if (std::strcmp(data.name, "anna.fac") == 0) {
                EXPECT_EQ(data.size, 5);
                EXPECT_EQ(data.attrib, 0u);
            }
            if (std::strcmp(data.name, "sub.fac") == 0) {
                // A folder shows attribute 16 and size -1, a plain file 0 and its length.
                EXPECT_EQ(data.attrib, 16u);
                EXPECT_EQ(data.size, -1);
            }
        } while (_findnext(h, &data) == 0);
        // Asking again after the end must still give -1, and the handle stays open until
        // _findclose.
        EXPECT_EQ(_findnext(h, &data), -1);
        _findclose(h);
        return names;
    };

    // old.v1.fac is left out because the star stops at the first dot; sub.fac counts although it
    // is a folder.
    EXPECT_EQ(collect(".\\faces\\*.fac"), (std::set<std::string>{"anna.fac", "bob.fac", "sub.fac"}));
    const std::set<std::string> all{".", "..", "anna.fac", "bob.fac", "old.v1.fac", "readme.txt", "sub.fac"};
    EXPECT_EQ(collect("./faces/*"), all);
    EXPECT_EQ(collect("./faces/"), all);  // empty name pattern means "*"
    EXPECT_EQ(collect("./FACES/b?b.fac"), (std::set<std::string>{"bob.fac"}));

    _finddata_t data;
    EXPECT_EQ(_findfirst("*.fac", &data), -1);  // no folder named
    EXPECT_EQ(_findfirst("./faces/*.none", &data), -1);
    EXPECT_EQ(_findfirst("./nowhere/*", &data), -1);
    EXPECT_EQ(_findfirst("", &data), -1);
    EXPECT_EQ(_findfirst(nullptr, &data), -1);
    // Overlong input must fail like a search without matches: first a name pattern of 100
    // characters, then a whole pattern of 262.
    EXPECT_EQ(_findfirst(("./faces/" + std::string(100, '*')).c_str(), &data), -1);
    EXPECT_EQ(_findfirst(("./" + std::string(258, 'a') + "/*").c_str(), &data), -1);
    // A failed _findfirst returns -1, so a caller may close the result without checking it.
    EXPECT_EQ(_findclose(-1), 0);
    EXPECT_EQ(_findclose(0), 0);
    EXPECT_EQ(_findnext(-1, &data), -1);
}

TEST(DirectorySearch, WildCardRule) {
    struct Case {
        const char* name;
        const char* pattern;
        int match;
    };
    // In these cases a star needs at least one character, so "abc*" refuses "abc". For
    // "old.v1.fac" the star takes "old", and ".fac" then fails against ".v1.fac" with no second
    // try at the later dot.
    const Case cases[] = {
        {"anna.fac", "*.fac", 1},   {"old.v1.fac", "*.fac", 0},  // no backtracking past the first dot
        {"abc", "abc*", 0},         {"abcd", "abc*", 1},         {"abc", "*", 1},
        {"abc", "a?c", 1},          {"abc", "a?", 0},            {"ab", "abc", 0},
        {"ABC", "abc", 0},          {"abc", "*c", 1},            {"abc", "*x", 0},
        {"a.b", "*.*", 1},          {"", "", 1},                 {"", "*", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(_WildCardMatch(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
    EXPECT_EQ(_WildCardMatch(nullptr, "*"), 0);
    EXPECT_EQ(_WildCardMatch("a", nullptr), 0);
}

TEST(Strings, StricmpOrder) {
    struct Case {
        const char* a;
        const char* b;
        int result;
    };
    // Results are exactly -1, 0 or 1. "[" is 91 and comes before "A" because "A" is folded to "a",
    // 97. High bytes compare as signed values and are not folded: 0xC4 is -60 and 0xE4 is -28. The
    // end of a text still comes before a high byte, although -128 is below the NUL's 0.
    const Case cases[] = {
        {"Settings", "sETTINGS", 0}, {"abc", "abd", -1},  {"abd", "ABC", 1},
        {"ab", "abc", -1},           {"abc", "ab", 1},    {"ab", "ab\x80", -1},  // a prefix orders first
        {"\x80", "a", -1},           {"a", "\xff", 1},    // high bytes order before ASCII
        {"[", "A", -1},              {"_", "a", -1},      // letters fold to lower case before comparing
        {"\xc4", "\xe4", -1},        {"", "", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(stricmp(c.a, c.b), c.result) << c.a << " vs " << c.b;
    // Null on either side gives 0, the same answer as for equal texts.
    EXPECT_EQ(stricmp(nullptr, "a"), 0);
    EXPECT_EQ(stricmp("a", nullptr), 0);
}

TEST(Strings, CaseMappingFillAndItoa) {
    // The last byte is outside ASCII and must survive both case changes. The text has 16
    // characters, hence the 16 stars below.
    char text[] = "Mixed Case 123 \xc4";
    EXPECT_STREQ(strlwr(text), "mixed case 123 \xc4");
    EXPECT_STREQ(strupr(text), "MIXED CASE 123 \xc4");
    EXPECT_EQ(tolower('Q'), 'q');
    EXPECT_EQ(toupper('q'), 'Q');
    EXPECT_EQ(tolower('\xc4'), '\xc4');
    EXPECT_EQ(std::tolower(static_cast<unsigned char>('Q')), 'q');  // the C library's stays reachable
    EXPECT_STREQ(strset(text, '*'), "****************");

    // "-2147483648" has 11 characters, so with the NUL it fills the array exactly.
    char buf[12];
    // A negative number keeps its minus sign in base 16 too, instead of turning into its two's
    // complement digits.
    EXPECT_STREQ(itoa(-5, buf, 16), "-5");
    EXPECT_STREQ(itoa(INT_MIN, buf, 10), "-2147483648");
    EXPECT_STREQ(itoa(0, buf, 2), "0");
}

TEST(Time, TickCountAdvances960PerSecondFromProcessStart) {
    // Declared before the ScopedClock that points to it, so it is destroyed after it.
    FakeClock clock(0);
    ScopedClock use(&clock);
    EXPECT_EQ(GetTickCount(), 0u);
    // The count moves 60 times a second in steps of 16, which makes 960. At 16665 microseconds the
    // first step is not complete; a count without steps would already show 15.
    clock.Advance(1000000 / 60 - 1);
    EXPECT_EQ(GetTickCount(), 0u);  // whole ticks only
    clock.SetMicroseconds(5000000);
    uint32_t before = GetTickCount();
    clock.Advance(1000000);
    EXPECT_EQ(GetTickCount() - before, 960u);
    EXPECT_EQ(timeGetTime(), GetTickCount());
    EXPECT_EQ(OSGetDoubleClickTime() % 16, 0u);
    EXPECT_GT(OSGetDoubleClickTime(), 0u);
    OSSleep(1000);
    EXPECT_EQ(clock.SleepCount(), 0);
}

TEST(Input, KeyStateAndMousePositionComeFromTheInputLayer) {
    // Key states are shared by the whole process, so they are cleared before the first check. Code
    // 45 is the one EscapeKeyDown reports on.
    OSClearKeyStates();
    EXPECT_EQ(GetAsyncKeyState(45), 0);
    EXPECT_EQ(EscapeKeyDown(), 0);
    OSSetKeyState(45, true);
    EXPECT_EQ(GetAsyncKeyState(45), 0x8000);
    EXPECT_EQ(EscapeKeyDown(), 1);
    EXPECT_EQ(IsKeyDown(45), 1);
    OSSetKeyState(45, false);
    EXPECT_EQ(IsKeyDown(45), 0);
    OSSetKeyState(200, true);  // out of range: ignored
    EXPECT_EQ(GetAsyncKeyState(200), 0);
    EXPECT_EQ(GetAsyncKeyState(-1), 0);

    OSSetMousePosition(sPOINT{120, 340});
    EXPECT_EQ(OSGetCursorPos(), (sPOINT{120, 340}));
    sPOINT p{5, 6};
    OSScreenToClient(&p);
    OSClientToScreen(&p);
    EXPECT_EQ(p, (sPOINT{5, 6}));

    // Static, so that a lambda without captures can reach it, and cleared in case the test runs
    // more than once in a process. Hiding twice must add a single false.
    static std::vector<bool> shown;
    shown.clear();
    SetCursorVisibilityHandler([](bool visible) { shown.push_back(visible); });
    OSHideCursor();
    OSHideCursor();  // already hidden
    EXPECT_EQ(gCursorHidden, 1);
    OSShowCursor();
    EXPECT_EQ(gCursorHidden, 0);
    SetCursorVisibilityHandler(nullptr);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
}

TEST(Launch, OpensDocumentsThroughTheDesktopHandlerWithoutAShell) {
    TempDir dir;
    // A stand-in for xdg-open that records its argument.
    WriteTestFile("bin/xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > \"$LAUNCH_RECORD.tmp\"\nmv \"$LAUNCH_RECORD.tmp\" \"$LAUNCH_RECORD\"\n");
    ASSERT_EQ(chmod("bin/xdg-open", 0755), 0);
    ScopedEnv path("PATH", (dir.Path("bin") + ":/usr/bin:/bin").c_str());
    ScopedEnv record("LAUNCH_RECORD", dir.Path("record.txt").c_str());
    // A shell would split this name at the semicolon and run touch; passed as one argument it
    // stays a file name.
    const std::string document = "help; touch pwned.txt";
    WriteTestFile(document, "help text");

    std::vector<std::string> log;
    SetDebugStringSink([&](const char* text) { log.push_back(text); });
    EXPECT_EQ(OSLaunchExecutable(document.c_str()), 1);
    // The opener runs as its own process, so the test waits for the record for up to 500 times 10
    // ms, 5 seconds. The script renames a finished file into place, so the record is complete once
    // it appears.
    for (int i = 0; i < 500 && !TestFileExists("record.txt"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadTestFile("record.txt"), document);
    EXPECT_FALSE(TestFileExists("pwned.txt"));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], ">>> Opening seconary app " + document + " with working dir " + document + "\n");

    log.clear();
    // A missing document is refused before the opening line is logged.
    EXPECT_EQ(OSLaunchExecutable("missing.chm"), 0);
    EXPECT_TRUE(log.empty());

    ScopedEnv noOpener("PATH", dir.Path("nothing-here").c_str());
    EXPECT_EQ(OSLaunchExecutable(document.c_str()), 0);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].rfind(">>> Got back error ", 0), 0u);
    // The sink refers to the local log, so it is removed before log goes away.
    SetDebugStringSink(nullptr);

    EXPECT_EQ(OSLaunchBrowser("http://localhost/"), 0);
    EXPECT_TRUE(OSIsApplicationInForeground());
}

// A higher layer may take the help requests; without one nothing is opened
// for a help file that is not there.
TEST(Launch, AnInstalledHandlerTakesTheHelpRequests) {
    static int asked = -1;
    SetHelpTopicHandler([](int topic) { asked = topic; });
    ShowHelpTopic(8);
    EXPECT_EQ(asked, 8);
    SetHelpTopicHandler(nullptr);
    // Set back to -1 so that a 3 would reveal a call to the removed handler.
    asked = -1;
    ShowHelpTopic(3);
    EXPECT_EQ(asked, -1);
}
