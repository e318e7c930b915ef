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

#include <cstring>
#include <string>
#include <vector>

#include "program_support.h"

extern char** environ;

namespace {

struct ChildRun {
    int status = -1;  // the exit status, or -1
    std::string err;  // what it wrote on standard error
};

// The program headless with `args`; run as the user `uid` when it is not -1.
// A run still going after two minutes is killed (its status then -1).
ChildRun RunChild(const std::vector<std::string>& args, const TempDir& dir, uid_t uid = static_cast<uid_t>(-1),
               gid_t gid = static_cast<gid_t>(-1)) {
    std::vector<std::string> all = {CASINO_EXE, "--headless"};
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
    const std::string errPath = dir.Path("stderr.txt");
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (fd >= 0) ::dup2(fd, 2);
        if (uid != static_cast<uid_t>(-1) && (::setgid(gid) != 0 || ::setuid(uid) != 0)) ::_exit(126);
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

}  // namespace

TEST_F(BadStartTest, FoldersThatAreNoFoldersEndWithAMessageAndStatusTwo) {
    WriteTestFile(folders.dir.Path("a file"), "not a folder");
    ASSERT_EQ(::mkdir(folders.dir.Path("empty").c_str(), 0755), 0);
    struct Case {
        const char* what;
        std::string option, folder, said;
    } cases[] = {
        {"missing --data", "--data", folders.dir.Path("missing"), "--data"},
        {"empty --data", "--data", folders.dir.Path("empty"), "the folder is empty"},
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
    }
    EXPECT_EQ(ReadTestFile(folders.dir.Path("a file")), "not a folder");
}

// Root is stopped by no folder mode: run as root, the program is started as
// the user nobody, for whom the folder is read-only.
TEST_F(BadStartTest, AUserFolderThatCannotBeWrittenIsToldAtTheStart) {
    const bool root = ::geteuid() == 0;
    const passwd* nobody = root ? ::getpwnam("nobody") : nullptr;
    ASSERT_TRUE(!root || nobody) << "no user nobody to run as";
    ASSERT_EQ(::chmod(folders.dir.path().c_str(), 0755), 0);
    // A profile to sign in, whose save then fails as well.
    ASSERT_EQ(RunChild(Args(FirstRunSignInScript() + "at 40 quit\n"), folders.dir).status, 0);
    ASSERT_EQ(::chmod(User().c_str(), 0555), 0);
    const std::string script = folders.dir.Path("script.txt");
    WriteTestFile(script, "at 10 click 320 240\nat 30 key Enter\nat 40 click " + std::to_string(kSignInOk.x) + " " +
                              std::to_string(kSignInOk.y) + "\nat 60 key Enter\nat 80 quit\n");
    ASSERT_EQ(::chmod(script.c_str(), 0644), 0);
    const ChildRun run = RunChild({"--data", ProgramFolders::PackDir(), "--user", User(), "--input", script},
                               folders.dir, root ? nobody->pw_uid : static_cast<uid_t>(-1),
                               root ? nobody->pw_gid : static_cast<gid_t>(-1));
    ::chmod(User().c_str(), 0755);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("could not be saved in " + User()), std::string::npos) << run.err;
    // Said once a run, however many saves fail.
    EXPECT_EQ(run.err.find("could not be saved in"), run.err.rfind("could not be saved in")) << run.err;
}

// A user folder that cannot be made stops the start: the program would
// otherwise save the player's files in the folder it stands in.
TEST_F(BadStartTest, AUserFolderThatCannotBeMadeEndsWithStatusTwoAndNothingWritten) {
    const bool root = ::geteuid() == 0;
    const passwd* nobody = root ? ::getpwnam("nobody") : nullptr;
    ASSERT_TRUE(!root || nobody) << "no user nobody to run as";
    ASSERT_EQ(::chmod(folders.dir.path().c_str(), 0755), 0);
    const std::string shut = folders.dir.Path("shut");
    ASSERT_EQ(::mkdir(shut.c_str(), 0555), 0);
    const std::string user = shut + "/user";
    const std::string pack = ProgramFolders::PackDir();
    const auto inPack = [&pack](const char* name) { return TestFileExists(pack + "/" + name); };
    ASSERT_FALSE(inPack("hof9.dat"));
    ASSERT_FALSE(inPack("faces"));
    const ChildRun run = RunChild({"--data", pack, "--user", user, "--ticks", "60"}, folders.dir,
                                  root ? nobody->pw_uid : static_cast<uid_t>(-1),
                                  root ? nobody->pw_gid : static_cast<gid_t>(-1));
    ::chmod(shut.c_str(), 0755);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("--user " + user), std::string::npos) << run.err;
    EXPECT_FALSE(inPack("hof9.dat"));
    EXPECT_FALSE(inPack("faces"));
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
