// Start-up and shutdown on the game thread: the folders, the application
// object, the product's steps in order, the failures that stop or do not
// stop it, the memory report and the large-block fallbacks.

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/base/Paths.h"
#include "platform/base/PlatformLog.h"
#include "platform/app/Startup.h"
#include "platform/base/SysInfo.h"
#include "support/temp_dir.h"
#include "test_thread_support.h"

namespace {

// Gives an empty string when getcwd fails, so a folder comparison fails instead of reading an
// unset buffer.
std::string CurrentFolder() {
    char buf[PATH_MAX];
    return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

// Stands in for the product and records the order in which start-up and shutdown call it, along
// with what was already set up at certain steps. In the threaded test the steps are noted on the
// game thread while the test thread polls them, so the list is guarded by the mutex.
class RecordingProduct : public StartupProduct {
public:
    void Note(const std::string& step) {
        std::lock_guard<std::mutex> lock(mutex);
        steps.push_back(step);
    }
    void MakeProductShell() override {
        Note("MakeProductShell");
        appStartedBeforeShell = pApp != nullptr && gbAppStarted;
        shell = true;
    }
    // Not noted as a step, so the expected lists do not depend on how often it is asked.
    bool HasShell() override { return shell; }
    const char* GetIniFileName() override {
        Note("GetIniFileName");
        return "Casino.ini";
    }
    void InitResourcePaths() override { Note("InitResourcePaths"); }
    void InitPrfPaths() override { Note("InitPrfPaths"); }
    void InitStringPrf() override { Note("InitStringPrf"); }
    bool LoadLocalStrings() override {
        Note("LoadLocalStrings");
        return stringsLoad;
    }
    void InitProductInfo() override { Note("InitProductInfo"); }
    void InitPrfList() override { Note("InitPrfList"); }
    void InitCharacterResourcePaths() override { Note("InitCharacterResourcePaths"); }
    void InitCharacterPrfList() override { Note("InitCharacterPrfList"); }
    void InitFaceMaker() override { Note("InitFaceMaker"); }
    void Init() override {
        Note("Init");
        // The current folder shows whether start-up moved on to the user folder or stayed in the
        // resources folder.
        folderAtInit = CurrentFolder();
        // The null checks come first, so a missing application object gives false rather than a
        // crash.
        iniReady = pApp && pApp->iniFile && pApp->timer && std::strcmp(sysInfo.dataDirectory, ".") == 0;
        initThread = std::this_thread::get_id();
    }
    // With stopAfterOnePass the loop idles once and returns, which lets a test run the whole
    // sequence on its own thread. Without it, the loop idles until another thread sets stop.
    void Play() override {
        Note("Play");
        while (!stop) {
            pApp->Idle();
            if (stopAfterOnePass) break;
        }
    }
    void PrepareForDeletion() override { Note("PrepareForDeletion"); }
    bool ShowMemoryStats() override {
        Note("ShowMemoryStats");
        return memoryStats;
    }
    void DeleteShell() override {
        Note("DeleteShell");
        shell = false;
    }

    // Returns a copy made under the lock, so the caller can compare it while the game thread goes
    // on adding steps.
    std::vector<std::string> Steps() {
        std::lock_guard<std::mutex> lock(mutex);
        return steps;
    }

    std::mutex mutex;
    std::vector<std::string> steps;
    // Atomic because the test thread sets it while Play is reading it. The plain flags below are
    // set before the game thread starts or read after it has been joined.
    std::atomic<bool> stop{false};
    bool stopAfterOnePass = true;
    bool stringsLoad = true;
    bool memoryStats = false;
    bool shell = false;
    bool appStartedBeforeShell = false;
    bool iniReady = false;
    std::string folderAtInit;
    std::thread::id initThread;
};

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetResourcesPath((dir.path() + "/resources").c_str());
        ::mkdir(dir.Path("resources").c_str(), 0755);
        // The user folder is not created here, yet a normal run is expected to reach Init inside
        // it.
        SetUserDataPath(dir.Path("user").c_str());
        SetStartupProduct(&product);
        ResetPlatformGlobals();
        SetDebugStringSink([this](const char* text) { debug.push_back(text); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is detached before the rest is taken down.
        SetDebugStringSink(nullptr);
        SetStartupProduct(nullptr);
        SetUserDataPath(nullptr);
        SetResourcesPath(nullptr);
        ResetUserDataPathForTests();
        if (pApp) {  // left behind by a start-up that stopped early
            pApp->Stop();
            delete pApp;
            pApp = nullptr;
            gbAppStarted = false;
        }
        InitSysInfo();
    }

    TempDir dir;
    RecordingProduct product;
    std::vector<std::string> debug;
};

// The order matters to other tests by position: the first 6 entries end with LoadLocalStrings and
// the first 13 end with Play.
const std::vector<std::string> kAllSteps = {
    "MakeProductShell", "GetIniFileName", "InitResourcePaths", "InitPrfPaths", "InitStringPrf",
    "LoadLocalStrings", "InitProductInfo", "InitPrfList", "InitCharacterResourcePaths", "InitCharacterPrfList",
    "InitFaceMaker", "Init", "Play", "PrepareForDeletion", "ShowMemoryStats", "DeleteShell"};

}  // namespace

TEST_F(StartupTest, TheStepsRunInOrderAndShutdownUndoesThem) {
    mainWinThreadProc();
    EXPECT_EQ(product.Steps(), kAllSteps);
    EXPECT_TRUE(product.appStartedBeforeShell);
    EXPECT_TRUE(product.iniReady);
    EXPECT_EQ(product.folderAtInit, dir.path() + "/user");
    EXPECT_STREQ(sysInfo.iniFileName, "Casino.ini");
    EXPECT_EQ(pApp, nullptr);
    EXPECT_FALSE(gbAppStarted);
    EXPECT_FALSE(product.shell);
}

TEST_F(StartupTest, AStringTableStepThatFailsStopsStartUpWithoutShutdown) {
    product.stringsLoad = false;
    EXPECT_EQ(real_main(), 0);
    // Nothing after LoadLocalStrings may run, not even DeleteShell, which is why the shell is
    // still there below.
    std::vector<std::string> want(kAllSteps.begin(), kAllSteps.begin() + 6);
    EXPECT_EQ(product.Steps(), want);
    EXPECT_NE(pApp, nullptr);  // left for the process's end
    EXPECT_TRUE(product.shell);
}

TEST_F(StartupTest, AResourcesFolderThatCannotBeEnteredStopsEverything) {
    std::vector<std::string> lines;
    // The sink refers to a local vector and has to be detached before the test returns.
    SetPlatformLogSink([&](const char* line) { lines.push_back(line); });
    SetResourcesPath(dir.Path("missing").c_str());
    mainWinThreadProc();
    SetPlatformLogSink(nullptr);
    EXPECT_TRUE(product.Steps().empty());
    ASSERT_EQ(lines.size(), 1u);
    // A match at position 0 is a prefix test; the error number after "err " is left open. The path
    // is reported with a slash added at its end.
    EXPECT_EQ(lines[0].rfind("Failed to set base data directory (" + dir.Path("missing") + "/), err ", 0), 0u);
}

TEST_F(StartupTest, AnUnusableUserDataFolderLeavesStartUpInTheResourcesFolder) {
    // A plain file in the place of the parent folder keeps "blocked/user" from being created or
    // entered.
    WriteTestFile(dir.Path("blocked"), "a file, not a folder");
    SetUserDataPath(dir.Path("blocked/user").c_str());
    mainWinThreadProc();
    EXPECT_EQ(product.Steps(), kAllSteps);
    EXPECT_EQ(product.folderAtInit, dir.path() + "/resources");
}

TEST_F(StartupTest, TheMemoryReportHasItsHeaderBucketsAndLeakHeader) {
    product.memoryStats = true;
    mainWinThreadProc();
    auto first = std::find(debug.begin(), debug.end(), std::string("Maximum Objects Allocated from Blocks  -- 0\r\n"));
    ASSERT_NE(first, debug.end());
    // The report is taken from its header to the end of the log, so any message after the leak
    // header would break the size check.
    std::vector<std::string> report(first, debug.end());
    // One header, 300 buckets numbered 0 to 299 and the leak header make 302 lines. Bucket n is
    // therefore at index n + 1, and the MaxObjs column ends with bucket 25.
    ASSERT_EQ(report.size(), 302u);
    EXPECT_EQ(report[1], "  0\t--\tRequests     0\tMaxObjs     0\r\n");
    EXPECT_EQ(report[26], " 25\t--\tRequests     0\tMaxObjs     0\r\n");
    EXPECT_EQ(report[27], " 26\t--\tRequests     0\r\n");
    EXPECT_EQ(report[300], "299\t--\tRequests     0\r\n");
    EXPECT_EQ(report[301], "***MEMORY LEAKS***\r\n");
}

TEST_F(StartupTest, OnTheRealThreadsTheGameRunsStartUpAndTheApplicationEndsWithIt) {
    product.stopAfterOnePass = false;
    ThreadedApp t;
    t.Start(mainWinThreadProc);
    // Thirteen steps means that Play has been entered, so the game is in its loop when Running is
    // checked and stop is set.
    ASSERT_TRUE(WaitUntil([&] { return product.Steps().size() >= 13; }));
    EXPECT_TRUE(t.Running());
    product.stop = true;
    EXPECT_EQ(t.Join(), 0);
    EXPECT_EQ(product.Steps(), kAllSteps);
    EXPECT_NE(product.initThread, std::this_thread::get_id());
    EXPECT_EQ(pApp, nullptr);
}

TEST(LargeBlocks, EachFallbackIsLoggedAndTheBlockComesBack) {
    std::vector<std::string> debug;
    SetDebugStringSink([&](const char* text) { debug.push_back(text); });
    void* plain = OSMallocLargeBlock(1 << 20);
    ASSERT_NE(plain, nullptr);
    // Writing the whole block shows that all of it is usable, not just that a pointer came back.
    std::memset(plain, 1, 1 << 20);
    OSFreeLargeBlock(plain);
    EXPECT_TRUE(debug.empty());

    // Three failing mallocs lead through messages 2, 3 and 4, and the last fallback supplies the
    // block.
    FailLargeBlockMallocsForTests(3);  // no application object: fallback 1 is skipped
    void* pages = OSMallocLargeBlock(100000);
    ASSERT_NE(pages, nullptr);
    std::memset(pages, 2, 100000);
    OSFreeLargeBlock(pages);
    // Freeing null is accepted and adds no message to the list compared below.
    OSFreeLargeBlock(nullptr);
    SetDebugStringSink(nullptr);
    EXPECT_EQ(debug, (std::vector<std::string>{"Allocation Failed(2) size=100000. Calling PurgeMem()\r",
                                               "Allocation Failed(3) size=100000. Calling CompactMem()\r",
                                               "Allocation Failed(4) size=100000. Allocating Temp Memory.\r"}));
}
