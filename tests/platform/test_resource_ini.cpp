/*
 * Checks an ini reader whose text comes from a numbered resource: lookups, first-section-wins,
 * read-only behaviour and a missing resource. The fixture points the resource manager at "res" and
 * gathers debug output in a string, so a test can look for an assert. Tests write the resource
 * before constructing the ini, then select a section and read through a helper whose prefilled
 * buffer shows whether anything was written.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/DebugLog.h"
#include "platform/resources/ResourceIniFile.h"
#include "platform/resources/ResourceManager.h"
#include "platform/base/SysInfo.h"
#include "support/temp_dir.h"

namespace {

class ResourceIniTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitSysInfo();
        ResourceManager::DeleteDynamicResourcePaths();
        ResourceManager::AddDynamicResourcePath("res");
        SetDebugStringSink([this](const char* t) { log += t; });
    }
    void TearDown() override {
        // The sink captures this fixture, so it must be cleared before the fixture and its log are
        // destroyed.
        SetDebugStringSink(nullptr);
        ResourceManager::DeleteDynamicResourcePaths();
    }
    // Three outcomes can be told apart: the key's value, "default" for a key not found, and
    // "untouched" when the buffer was not written. The size must not exceed 64, the length of the
    // local buffer.
    std::string Read(ResourceIniFile& ini, const char* key, int size = 64) {
        char out[64] = "untouched";
        ini.ReadString(key, "default", out, size);
        return out;
    }
    TempDir dir;
    std::string log;
};

}  // namespace

TEST_F(ResourceIniTest, ReadsItsResourceTextAndRefusesWrites) {
    WriteTestFile("res/3200.INI",
                  "; pieces\r\n[Torso]\r\n1 = 1020100\r\nName =  padded  \r\n[Second]\nKey=second\n[torso]\nOnly=later\n");
    ResourceManager manager;
    ResourceIniFile ini(3200, &manager);
    ASSERT_TRUE(ini.Loaded());
    EXPECT_EQ(Read(ini, "1"), "untouched");  // no section chosen yet
    ini.Init("TORSO");
    EXPECT_STREQ(ini.FileName(), "");
    EXPECT_EQ(Read(ini, "1"), "1020100");
    EXPECT_EQ(Read(ini, "name"), "padded  ");
    // Size counts the terminator: 4 leaves room for three characters, "pad".
    EXPECT_EQ(Read(ini, "Name", 4), "pad");
    EXPECT_EQ(Read(ini, "Only"), "default");  // the first section of a name wins
    EXPECT_EQ(ini.ReadValue("1", 0), 1020100);

    ini.Init("Second");
    EXPECT_EQ(Read(ini, "Key"), "second");
    ini.SetSectionName("torso");  // a new section, even without Init
    EXPECT_EQ(Read(ini, "1"), "1020100");

    log.clear();
    EXPECT_FALSE(ini.WriteString("1", "changed"));
    EXPECT_FALSE(ini.WriteValue("2", 5));
    EXPECT_NE(log.find("Assert: false"), std::string::npos);
    EXPECT_EQ(Read(ini, "1"), "1020100");
}

TEST_F(ResourceIniTest, MissingResourceGivesDefaults) {
    ResourceManager manager;
    ResourceIniFile ini(4321, &manager);
    EXPECT_FALSE(ini.Loaded());
    ini.Init("Any");
    EXPECT_EQ(Read(ini, "key"), "default");
    EXPECT_TRUE(ini.ReadValue("flag", true));
    EXPECT_EQ(manager.GetNumResources(), 0);  // owned by the ini, not cached
}
