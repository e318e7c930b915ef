/*
 * Checks how the application object starts, reads its settings, idles and stops, and how debug
 * text and assertions are reported. The application tests share a fixture that replaces time with
 * a fake clock, works in a temporary folder and gathers debug text in a string. A test writes its
 * ini file before InitIniFile, then advances the clock by hand between calls to Idle. The debug
 * log tests at the end need no application and install their own sink.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/DebugLog.h"
#include "platform/base/IniFile.h"
#include "platform/base/OSRandom.h"
#include "platform/base/SysInfo.h"
#include "platform/base/Timer.h"
#include "support/temp_dir.h"
#include "support/test_application.h"

namespace {

// The clock is declared before the object that installs it, so it also outlives it. Ini and log
// files are named relative to the temporary folder.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTimeBaseForTests();
        ResetRoutinePurgeClockForTests();
        ResetDebugLogForTests();
        InitSysInfo();
        std::strcpy(sysInfo.dataDirectory, ".");
        std::strcpy(sysInfo.iniFileName, "Casino.ini");
        // The sink writes into this fixture's string, so TearDown has to detach it before the
        // members are destroyed.
        SetDebugStringSink([this](const char* t) { log += t; });
    }
    void TearDown() override {
        SetDebugStringSink(nullptr);
        ResetDebugLogForTests();
        ResetTimeBaseForTests();
    }
    TempDir dir;
    FakeClock clock{0, 1700000000};
    ScopedClock use{&clock};
    std::string log;
};

}  // namespace

TEST_F(ApplicationTest, StartSeedsFromTheSystemNotTheClock) {
    // Two starts at the same second (the clock stands still) draw apart, and
    // neither follows the old seeding from the calendar seconds.
    TestApplication other;
    ASSERT_TRUE(other.Start());
    std::vector<int32_t> otherDraws;
    for (int i = 0; i < 8; ++i) otherDraws.push_back(other.randomGenerator->GetRandom());
    other.Stop();
    TestApplication app;
    ASSERT_TRUE(app.Start());
    ASSERT_NE(app.randomGenerator, nullptr);
    std::vector<int32_t> draws, fromClock;
    OSRandom clockSeeded(static_cast<int>(clock.CalendarSeconds()));
    for (int i = 0; i < 8; ++i) {
        draws.push_back(app.randomGenerator->GetRandom());
        fromClock.push_back(clockSeeded.GetRandom());
    }
    // Whole runs of eight draws are compared, so one value that happens to match does not fail the
    // test.
    EXPECT_NE(draws, otherDraws);
    EXPECT_NE(draws, fromClock);
    // The resource services come up with it, and go with Stop.
    ASSERT_NE(app.mainResourceManager, nullptr);
    ASSERT_NE(app.resourceManagers, nullptr);
    EXPECT_EQ(app.resourceManagers->Size(), 1);
    EXPECT_NE(app.stringManager, nullptr);
    EXPECT_TRUE(app.FindPrfs());
    app.PurgeResources(-1);
    app.Stop();
    EXPECT_EQ(app.mainResourceManager, nullptr);
    EXPECT_EQ(app.randomGenerator, nullptr);
    EXPECT_FALSE(app.FindPrfs());
}

TEST_F(ApplicationTest, InitIniFileReadsThePlatformSwitches) {
    WriteTestFile("Casino.ini", "[Settings]\nListPrfsFound=0\nShowDirtyRects=1\n");
    TestApplication app;
    app.Start();
    ASSERT_TRUE(app.InitIniFile());
    ASSERT_NE(app.iniFile, nullptr);
    EXPECT_EQ(sysInfo.listPrfsFound, 0);
    EXPECT_EQ(sysInfo.showDirtyRects, 1);
    // This switch is not in the ini file above, so the check covers its default.
    EXPECT_EQ(sysInfo.lookInPrfsOnly, 0);
    // Two seconds on the clock: 2 * 60 = 120 sixtieths and 2 * 1000 = 2000 thousandths.
    clock.SetMicroseconds(2000000);
    EXPECT_EQ(app.Get60ths(), 120u);
    EXPECT_EQ(app.Get1000ths(), 2000u);
}

TEST_F(ApplicationTest, RoutinePurgeRunsOnceInFifteenMinutes) {
    TestApplication app;
    app.Start();
    app.Idle();
    EXPECT_EQ(log, "Doing routine resource purge.\n");
    // The first Idle purges at once. At 899 seconds the 900 second interval is one short; two more
    // make 901 and bring the second purge.
    clock.Advance(899ull * 1000000);
    app.Idle();
    EXPECT_EQ(log, "Doing routine resource purge.\n");
    clock.Advance(2ull * 1000000);
    app.Idle();
    EXPECT_EQ(log, "Doing routine resource purge.\nDoing routine resource purge.\n");
}

TEST_F(ApplicationTest, IdleLimitsTheFrameRate) {
    TestApplication app;
    app.Start();
    app.Idle();
    clock.Advance(4000);
    int sleeps = clock.SleepCount();
    app.Idle();
    EXPECT_EQ(clock.SleepCount(), sleeps + 1);
    // A frame lasts 1000000 / 60, about 16667 microseconds. With 4000 already gone, Idle sleeps
    // for the remaining 12667 or so.
    EXPECT_NEAR(static_cast<double>(clock.LastSleep()), 1e6 / 60 - 4000, 2.0);
}

TEST_F(ApplicationTest, DebugStringToFileCollectsEveryText) {
    WriteTestFile("Casino.ini", "[Settings]\nDebugStringToFile=1\n");
    TestApplication app;
    app.Start();
    app.InitIniFile();
    DebugString("first %d\n", 1);
    DebugString("second");
    EXPECT_EQ(ReadTestFile("DEBUGLOG.TXT"), "first 1\nsecond");
}

TEST_F(ApplicationTest, DebugTextGoesNowhereByDefault) {
    TestApplication app;
    app.Start();
    app.InitIniFile();
    DebugString("quiet\n");
    EXPECT_FALSE(TestFileExists("DEBUGLOG.TXT"));
    // Without the ini switch no file is made, but the sink still receives the text.
    EXPECT_EQ(log, "quiet\n");
}

TEST(DebugLogTest, LongTextsAreCutAndAsserted) {
    std::string log;
    SetDebugStringSink([&](const char* t) { log += t; });
    std::string big(3000, 'x');
    DebugString("%s", big.c_str());
    SetDebugStringSink(nullptr);
    EXPECT_NE(log.find("Assert: nBuf < 2047"), std::string::npos);
    // Finding a run of 2046 but none of 2047 pins the cut to exactly 2046 characters.
    EXPECT_NE(log.find(std::string(2046, 'x')), std::string::npos);
    EXPECT_EQ(log.find(std::string(2047, 'x')), std::string::npos);
}

TEST(DebugLogTest, AssertionsNameExpressionFileAndLine) {
    std::string log;
    SetDebugStringSink([&](const char* t) { log += t; });
    // A failed assertion reports and then returns the false condition, so the caller carries on.
    bool result = OSAssert(1 + 1 == 3);
    SetDebugStringSink(nullptr);
    EXPECT_FALSE(result);
    // Searching backwards from position 0 can match only at the start, so the report must begin
    // with this text.
    EXPECT_EQ(log.rfind("Assert: 1 + 1 == 3\t", 0), 0u);
    EXPECT_NE(log.find("test_application.cpp\t"), std::string::npos);
    EXPECT_EQ(OSAssert_("x", "a/src/platform/y.cpp", 5), 1);
}
