// Starts the program cannot go on from, and settings it must not take as
// they are, run as child processes: folders that are no folders end with a
// message and status 2; a user folder the program may not write to is said
// at once; a shot never replaces anything but a plain file; a machine named
// in Casino.ini waits for a player to sign in; an unknown language shows
// the English texts.

#include <fcntl.h>
#include <signal.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "program_support.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct ChildRun {
    int status = -1;  // the exit status, or -1
    std::string err;  // what it wrote on standard error
};

// Whom a child runs as: the test's own user, or another one.
struct RunAs {
    uid_t uid = static_cast<uid_t>(-1);
    gid_t gid = static_cast<gid_t>(-1);
};

// The program `program` headless with `args`, as `as`; its standard error
// goes to `errPath`. A run still going after two minutes is killed (its
// status then -1).
ChildRun RunProgram(const std::string& program, const std::vector<std::string>& args, const std::string& errPath,
                    RunAs as = {}) {
    std::vector<std::string> all = {program, "--headless"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "ALSOFT_DRIVERS=", 15) != 0 && std::strncmp(*e, "ASAN_OPTIONS=", 13) != 0)
            env.emplace_back(*e);
    env.push_back("ALSOFT_DRIVERS=null");
    env.push_back("ASAN_OPTIONS=detect_leaks=0");
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (fd >= 0) ::dup2(fd, 2);
        if (as.uid != static_cast<uid_t>(-1) && (::setgid(as.gid) != 0 || ::setuid(as.uid) != 0)) ::_exit(126);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ChildRun run;
    int status = 0;
    if (child > 0 && !WaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 120.0)) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    if (child > 0 && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    run.err = TestFileExists(errPath) ? ReadTestFile(errPath) : "";
    return run;
}

// The built program headless with `args`, as the test's user.
ChildRun RunChild(const std::vector<std::string>& args, const TempDir& dir) {
    return RunProgram(CASINO_EXE, args, dir.Path("stderr.txt"));
}

// Puts `from` at `to`: a hard link when others may read (and run) it there,
// else a copy they may.
void LinkOrCopy(const fs::path& from, const fs::path& to) {
    struct stat st {};
    ASSERT_EQ(::stat(from.c_str(), &st), 0) << from;
    const bool runnable = (st.st_mode & S_IXUSR) != 0;
    const bool othersMay = (st.st_mode & S_IROTH) && (!runnable || (st.st_mode & S_IXOTH));
    if (othersMay && ::link(from.c_str(), to.c_str()) == 0) return;
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    ASSERT_FALSE(ec) << "cannot copy " << from << ": " << ec.message();
    ASSERT_EQ(::chmod(to.c_str(), runnable ? 0755 : 0644), 0) << to;
}

// The folder `from` and everything in it at `to`, each file as LinkOrCopy
// puts it, each folder open to others.
void LinkOrCopyTree(const fs::path& from, const fs::path& to) {
    ASSERT_EQ(::mkdir(to.c_str(), 0755), 0) << to;
    ASSERT_EQ(::chmod(to.c_str(), 0755), 0) << to;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
        const fs::path target = to / entry.path().filename();
        if (entry.is_directory())
            LinkOrCopyTree(entry.path(), target);
        else
            LinkOrCopy(entry.path(), target);
        if (::testing::Test::HasFatalFailure()) return;
    }
    ASSERT_FALSE(ec) << "cannot list " << from << ": " << ec.message();
}

// A folder every user may enter, whoever may enter the clone's: a fresh one
// under $TMPDIR, else /tmp or /var/tmp, the first whose every folder others
// may search. Removed with what is in it.
class FolderOthersMayEnter {
public:
    FolderOthersMayEnter() {
        std::vector<std::string> bases;
        if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp == '/') bases.emplace_back(tmp);
        bases.insert(bases.end(), {"/tmp", "/var/tmp"});
        for (const std::string& base : bases) {
            if (!OthersMaySearch(base)) continue;
            std::string pattern = base + "/casino-others-XXXXXX";
            if (!::mkdtemp(pattern.data())) continue;
            path_ = pattern;
            ::chmod(path_.c_str(), 0755);
            return;
        }
        ADD_FAILURE() << "no temporary folder others may enter";
    }
    ~FolderOthersMayEnter() {
        if (path_.empty()) return;
        std::error_code ec;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path_, ec))
            if (entry.is_directory() && !entry.is_symlink()) ::chmod(entry.path().c_str(), 0755);
        fs::remove_all(path_, ec);
    }
    FolderOthersMayEnter(const FolderOthersMayEnter&) = delete;
    FolderOthersMayEnter& operator=(const FolderOthersMayEnter&) = delete;

    std::string Path(const std::string& relative) const { return path_ + "/" + relative; }

private:
    static bool OthersMaySearch(const std::string& folder) {
        std::error_code ec;
        for (fs::path p = fs::canonical(folder, ec); !ec && !p.empty(); p = p.parent_path()) {
            struct stat st {};
            if (::stat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || !(st.st_mode & S_IXOTH)) return false;
            if (p == p.root_path()) return true;
        }
        return false;
    }

    std::string path_;
};

// Runs the program, and the pack it reads, as another user who may not
// enter the folders they were built in (a clone in root's home or in a
// fresh mktemp -d, mode 0700): both are put in a folder that user may
// enter, beside the folders the test makes for the run. As any other user
// (not root) the run stays the test's own.
class RunAsNobody {
public:
    RunAsNobody(const std::string& program, const std::string& pack) {
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody) {
                ADD_FAILURE() << "no user nobody to run as";
                return;
            }
            as_ = RunAs{nobody->pw_uid, nobody->pw_gid};
        }
        LinkOrCopy(program, folder_.Path("casino"));
        if (!::testing::Test::HasFatalFailure()) LinkOrCopyTree(pack, folder_.Path("resources"));
        ready_ = !::testing::Test::HasFatalFailure();
    }

    // Whether the program and its pack are in place.
    bool Ready() const { return ready_; }

    // A path in the folder the run may enter.
    std::string Path(const std::string& relative) const { return folder_.Path(relative); }
    std::string Pack() const { return folder_.Path("resources"); }
    ChildRun Run(const std::vector<std::string>& args) const {
        return RunProgram(folder_.Path("casino"), args, folder_.Path("stderr.txt"), as_);
    }

private:
    FolderOthersMayEnter folder_;
    RunAs as_;
    bool ready_ = false;
};

// Whether the user folder holds nothing but the settings the test wrote.
bool HoldsOnlyTheSettings(const std::string& user) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(user, ec)) names.push_back(entry.path().filename());
    return !ec && names == std::vector<std::string>{"Casino.ini"} &&
           ReadTestFile(user + "/Casino.ini") == "[Settings]\nFullScreen=0\n";
}

class BadStartTest : public ::testing::Test {
protected:
    std::string User() const { return folders.dir.Path("user"); }
    std::vector<std::string> Args(const std::string& script) {
        WriteTestFile(folders.dir.Path("script.txt"), script);
        return {"--data", ProgramFolders::PackDir(), "--user", User(), "--seed", "7",
                "--input", folders.dir.Path("script.txt")};
    }
    ProgramFolders folders;
};

// Root is stopped by no folder mode: run as root, the program is started as
// the user nobody, for whom the folder is read-only.
void ExpectAFolderThatCannotBeWrittenIsTold(const std::string& program, const std::string& pack) {
    const RunAsNobody nobody(program, pack);
    ASSERT_TRUE(nobody.Ready());
    const std::string user = nobody.Path("user");
    WriteTestFile(user + "/Casino.ini", "[Settings]\nFullScreen=0\n");
    const std::string script = nobody.Path("script.txt");
    // A profile to sign in, whose save then fails as well.
    WriteTestFile(script, FirstRunSignInScript() + "at 40 quit\n");
    ASSERT_EQ(RunProgram(program, {"--data", pack, "--user", user, "--input", script}, nobody.Path("first.txt")).status,
              0);
    ASSERT_EQ(::chmod(user.c_str(), 0555), 0);
    WriteTestFile(script, "at 10 click 320 240\nat 30 key Enter\nat 40 click " + std::to_string(kSignInOk.x) + " " +
                              std::to_string(kSignInOk.y) + "\nat 60 key Enter\nat 80 quit\n");
    ASSERT_EQ(::chmod(script.c_str(), 0644), 0);
    const ChildRun run = nobody.Run({"--data", nobody.Pack(), "--user", user, "--input", script});
    ::chmod(user.c_str(), 0755);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("could not be saved in " + user), std::string::npos) << run.err;
    // Said once a run, however many saves fail.
    EXPECT_EQ(run.err.find("could not be saved in"), run.err.rfind("could not be saved in")) << run.err;
}

// A user folder that cannot be made stops the start: the program would
// otherwise save the player's files in the folder it stands in.
void ExpectAFolderThatCannotBeMadeEndsTheStart(const std::string& program, const std::string& pack) {
    const RunAsNobody nobody(program, pack);
    ASSERT_TRUE(nobody.Ready());
    const std::string shut = nobody.Path("shut");
    ASSERT_EQ(::mkdir(shut.c_str(), 0555), 0);
    const std::string user = shut + "/user";
    const auto inPack = [&nobody](const char* name) { return TestFileExists(nobody.Pack() + "/" + name); };
    ASSERT_FALSE(inPack("hof9.dat"));
    ASSERT_FALSE(inPack("faces"));
    const ChildRun run = nobody.Run({"--data", nobody.Pack(), "--user", user, "--ticks", "60"});
    ::chmod(shut.c_str(), 0755);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("--user " + user), std::string::npos) << run.err;
    EXPECT_FALSE(inPack("hof9.dat"));
    EXPECT_FALSE(inPack("faces"));
}

}  // namespace

TEST_F(BadStartTest, FoldersThatAreNoFoldersEndWithAMessageAndStatusTwo) {
    WriteTestFile(folders.dir.Path("a file"), "not a folder");
    ASSERT_EQ(::mkdir(folders.dir.Path("empty").c_str(), 0755), 0);
    // Something, but not the casino's resources.
    WriteTestFile(folders.dir.Path("other/notes.txt"), "not a pack");
    struct Case {
        const char* what;
        std::string option, folder, said;
    } cases[] = {
        {"missing --data", "--data", folders.dir.Path("missing"), "--data"},
        {"empty --data", "--data", folders.dir.Path("empty"), "the folder is empty"},
        {"--data without the pack", "--data", folders.dir.Path("other"), "holds no casino resources"},
        {"--user a file", "--user", folders.dir.Path("a file"), "not a folder"},
        {"--user /dev/null", "--user", "/dev/null", "not a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = {"--data", ProgramFolders::PackDir(), "--user", User(), "--ticks", "5"};
        args[c.option == "--data" ? 1 : 3] = c.folder;
        const ChildRun run = RunChild(args, folders.dir);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        // Refused before anything is written.
        if (c.option == "--data") {
            EXPECT_TRUE(HoldsOnlyTheSettings(User()));
        }
    }
    EXPECT_EQ(ReadTestFile(folders.dir.Path("a file")), "not a folder");
    EXPECT_EQ(ReadTestFile(folders.dir.Path("other/notes.txt")), "not a pack");
}

// Headless, nobody can end a run that has neither a tick limit nor a script.
TEST_F(BadStartTest, AHeadlessRunNothingWouldEndIsRefused) {
    const ChildRun run = RunChild({"--data", ProgramFolders::PackDir(), "--user", User()}, folders.dir);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("--headless needs --ticks or an --input script"), std::string::npos) << run.err;
    EXPECT_TRUE(HoldsOnlyTheSettings(User()));
}

// A profile's file full of zeros (as a crash may leave one) holds nobody:
// the start tells it, lists nobody and makes no profile of it.
TEST_F(BadStartTest, AProfileOfZerosIsToldAndNeverMadeIntoANamelessPlayer) {
    const std::string zeros(14000, '\0');
    WriteTestFile(User() + "/user0.log", zeros);
    const ChildRun run = RunChild(Args("at 10 click 320 240\nat 45 quit\n"), folders.dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("the profile user0.log could not be read and was left untouched"), std::string::npos)
        << run.err;
    EXPECT_EQ(ReadTestFile(User() + "/user0.log"), zeros);
    EXPECT_FALSE(TestFileExists(User() + "/user0.log.bad"));
}

TEST_F(BadStartTest, AUserFolderThatCannotBeWrittenIsToldAtTheStart) {
    ExpectAFolderThatCannotBeWrittenIsTold(CASINO_EXE, ProgramFolders::PackDir());
}

TEST_F(BadStartTest, AUserFolderThatCannotBeMadeEndsWithStatusTwoAndNothingWritten) {
    ExpectAFolderThatCannotBeMadeEndsTheStart(CASINO_EXE, ProgramFolders::PackDir());
}

// The same two checks with the program and its pack in a folder only its
// owner may enter, as a clone in root's home or in a fresh mktemp -d is.
TEST_F(BadStartTest, TheChecksAsAnotherUserPassFromAFolderOnlyItsOwnerMayEnter) {
    const std::string owners = folders.dir.Path("owner's");
    ASSERT_EQ(::mkdir(owners.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(owners.c_str(), 0700), 0);
    LinkOrCopy(CASINO_EXE, owners + "/casino");
    LinkOrCopyTree(ProgramFolders::PackDir(), owners + "/resources");
    ASSERT_FALSE(HasFatalFailure());
    ExpectAFolderThatCannotBeWrittenIsTold(owners + "/casino", owners + "/resources");
    ExpectAFolderThatCannotBeMadeEndsTheStart(owners + "/casino", owners + "/resources");
}

TEST_F(BadStartTest, AShotReplacesOnlyAPlainFileAndAFailedOneSaysWhy) {
    struct stat before {};
    ASSERT_EQ(::stat("/dev/full", &before), 0);
    ASSERT_TRUE(S_ISCHR(before.st_mode));
    ChildRun run = RunChild(Args("at 5 shot \"/dev/full\"\nat 10 quit\n"), folders.dir);
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("/dev/full is there and is not a plain file"), std::string::npos) << run.err;
    struct stat after {};
    ASSERT_EQ(::stat("/dev/full", &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));

    run = RunChild(Args("at 5 shot \"" + folders.dir.Path("no such folder/x.tga") + "\"\nat 10 quit\n"), folders.dir);
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;

    // A plain file is replaced.
    WriteTestFile(folders.dir.Path("old.tga"), "old");
    run = RunChild(Args("at 5 shot \"" + folders.dir.Path("old.tga") + "\"\nat 10 quit\n"), folders.dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_GT(ReadTestFile(folders.dir.Path("old.tga")).size(), 640u * 480u);
}

// Each pair of starts from an empty user folder must give the same frame:
// the settings on the left are taken as those on the right.
TEST_F(BadStartTest, AMachineRoomBeforeSignInAndAnUnknownLanguageFallBack) {
    struct Case {
        const char* what;
        const char* ini;
        const char* sameAs;
    } cases[] = {
        {"Room=14 with nobody signed in", "Room=14\n", ""},
        {"Room=17 with nobody signed in", "Room=17\n", ""},
        {"an unknown LanguageCode", "LanguageCode=xx\n", "LanguageCode=en\n"},
    };
    std::string err;
    auto frame = [&](const std::string& ini) {
        std::filesystem::remove_all(User());
        WriteTestFile(User() + "/Casino.ini", "[Settings]\nFullScreen=0\n" + ini);
        const std::string shot = folders.dir.Path("shot.tga");
        const ChildRun run = RunChild(Args("at 10 click 320 240\nat 60 shot \"" + shot + "\"\nat 61 quit\n"), folders.dir);
        EXPECT_EQ(run.status, 0) << run.err;
        err = run.err;
        return ReadTestFile(shot);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string got = frame(c.ini);
        ASSERT_FALSE(got.empty());
        // An unknown language is said in the log.
        EXPECT_EQ(err.find("casino: LanguageCode \"xx\"") != std::string::npos, std::string(c.ini) == "LanguageCode=xx\n")
            << err;
        EXPECT_TRUE(got == frame(c.sameAs));
    }
}

// A named pipe in place of a user file would hold up any read of it for as
// long as nobody writes to it: each is taken as a file that cannot be read,
// said once with its whole path where the player cannot guess it, and left
// as it is. A profile whose face file is the pipe keeps its face.
TEST_F(BadStartTest, NamedPipesInPlaceOfUserFilesNeitherHoldTheStartNorAreTouched) {
    ASSERT_EQ(RunChild(Args(FirstRunSignInScript() + "at 40 quit\n"), folders.dir).status, 0);
    std::string profile = ReadTestFile(User() + "/user0.log");
    ASSERT_GT(profile.size(), 4u + 56 + 28);
    profile.replace(4, 4, std::string("\0\0\0\x03", 4));  // a face-maker face
    profile.replace(4 + 56, 11, "0000000.fac");
    WriteTestFile(User() + "/user1.log", profile);
    for (const char* name : {"user0.log", "hof9.dat", "Casino.ini", "faces/0000000.fac"}) {
        ::unlink((User() + "/" + name).c_str());
        ASSERT_EQ(::mkfifo((User() + "/" + name).c_str(), 0644), 0) << name;
    }
    const ChildRun run = RunChild(
        Args("at 10 click 320 240\nat 30 key Enter\nat 35 key Enter\nat 40 key Enter\nat 45 key Enter\n"
             "at 50 click " + std::to_string(kSignInOk.x) + " " + std::to_string(kSignInOk.y) + "\nat 80 quit\n"),
        folders.dir);
    EXPECT_EQ(run.status, 0) << run.err;
    for (const std::string& said : {"the file " + User() + "/Casino.ini could not be read",
                                    std::string("the file hof9.dat could not be read"),
                                    std::string("the profile user0.log could not be read"),
                                    std::string("the face faces/0000000.fac of Lucky 7 could not be read")})
        EXPECT_NE(run.err.find(said), std::string::npos) << said << "\n" << run.err;
    for (const char* name : {"user0.log", "hof9.dat", "Casino.ini", "faces/0000000.fac"}) {
        struct stat st {};
        ASSERT_EQ(::lstat((User() + "/" + name).c_str(), &st), 0) << name;
        EXPECT_TRUE(S_ISFIFO(st.st_mode)) << name;
    }
    EXPECT_EQ(ReadTestFile(User() + "/user1.log").substr(0, 4 + 84), profile.substr(0, 4 + 84));
}
