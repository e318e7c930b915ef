/*
 * Tests resource lookup from end to end: loose files and hand-built archives are written, their
 * folders and names are put in the static path tables, and a ResourceManager loads from them. The
 * tables and sysInfo are shared by the whole process, so the fixture resets them around each test.
 * Tables and flags are set before the manager is made, because its constructor opens the archives
 * listed at that moment. Results are compared as text, and the captured debug log shows which path
 * a lookup took.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/base/DebugLog.h"
#include "platform/resources/PRF.h"
#include "platform/resources/Resource.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceServices.h"
#include "platform/base/SysInfo.h"
#include "platform/test_prf_builders.h"
#include "support/temp_dir.h"
#include "support/test_application.h"

using namespace testarchive;

namespace {

// Gives a marker for a null resource and for one without data, so a miss fails as a text
// comparison and not as a crash.
std::string Text(Resource* r) {
    if (!r || !r->GetData()) return "<none>";
    return std::string(reinterpret_cast<char*>(r->GetData()), static_cast<size_t>(r->GetSize()));
}

// Reads from the resource's own offset and length, because the stream may belong to an archive
// that holds other members too.
std::string StreamText(Resource* r) {
    if (!r || !r->GetStream()) return "<none>";
    std::string s(static_cast<size_t>(r->GetStreamLength()), '\0');
    fseek(r->GetStream(), r->GetStreamOffset(), SEEK_SET);
    if (fread(s.data(), 1, s.size(), r->GetStream()) != s.size()) return "<short>";
    return s;
}

// The tables are static, so entries would otherwise carry over into the next test and change what
// its managers find.
void ClearPathTables() {
    ResourceManager::DeleteDynamicResourcePaths();
    ResourceManager::DeleteDynamicPrfPaths();
    ResourceManager::DeleteDynamicPrfs();
}

// Kept outside the fixture because the hook is a plain function with no object to count in. Tests
// set it to 0 before each measurement.
int soundCalls = 0;
void CountSoundCall() { ++soundCalls; }

class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitSysInfo();
        ClearPathTables();
        SetDebugStringSink([this](const char* t) { log += t; });
    }
    void TearDown() override {
        // The sink captures the fixture and has to go before it is destroyed. The second
        // InitSysInfo keeps flags set by a test, such as lookInPrfsOnly, from reaching the next
        // one.
        SetDebugStringSink(nullptr);
        SetResourceLoadSoundHook(nullptr);
        ClearPathTables();
        InitSysInfo();
    }
    const ResourceType TXT = ResourceTypeFromText("TXT");
    const ResourceType OGG = ResourceTypeFromText("OGG");
    TempDir dir;
    std::string log;
};

}  // namespace

TEST_F(ResourceTest, ReferenceCountsAndTheCache) {
    WriteTestFile("res/100.TXT", "hundred");
    WriteTestFile("res/101.TXT", "hundred and one");
    ResourceManager::AddDynamicResourcePath("res");
    ResourceManager m;
    Resource* a = m.LoadResource(TXT, 100);
    Resource* b = m.LoadResource(TXT, 100);
    ASSERT_EQ(a, b);
    EXPECT_EQ(Text(a), "hundred");
    EXPECT_EQ(m.GetReferenceCount(a), 2);
    m.FreeResource(a);
    m.FreeResource(a);
    m.FreeResource(a);
    // Two loads gave a count of 2, so the third free is one too many and must leave 0. Freeing
    // only drops the reference; the object stays cached, and the next load returns the same
    // pointer.
    EXPECT_EQ(m.GetReferenceCount(a), 0);  // never below 0, still cached
    EXPECT_EQ(m.GetNumResources(), 1);
    EXPECT_EQ(m.LoadResource(TXT, 100), a);

    m.PreloadResource(TXT, 101);
    EXPECT_EQ(m.GetNumResources(), 2);
    Resource* pre = m.LoadResource(TXT, 101);
    // Preloading caches without taking a reference, so the first load brings the count to 1 and
    // not 2.
    EXPECT_EQ(m.GetReferenceCount(pre), 1);
    EXPECT_EQ(Text(pre), "hundred and one");

    // Has the same type, number and manager as a cached resource, yet was not handed out by the
    // cache. The manager has to recognise the object itself, not its key.
    Resource stranger(TXT, 100, &m);
    log.clear();
    m.FreeResource(&stranger);
    EXPECT_EQ(log, "Freeing an invalid resource!\n");
}

TEST_F(ResourceTest, MissingResourceIsAnObjectWithoutDataAndOneLogLine) {
    ResourceManager m;
    Resource* r = m.LoadResource(TXT, 77);
    // A miss still returns an object, so callers have to look at its data or stream and not at the
    // pointer.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetData(), nullptr);
    EXPECT_EQ(r->GetStream(), nullptr);
    EXPECT_EQ(log, "Resource 77.TXT  failed to load!\r\n");
}

TEST_F(ResourceTest, LooseFilesBeatArchivesUnlessLookingInArchivesOnly) {
    WriteTestFile("res/5.TXT", "loose");
    WriteTestFile("arc/main.prf", BuildPrf({{"TXT ", 5, "archived", ""}}));
    ResourceManager::AddDynamicResourcePath("res");
    ResourceManager::AddDynamicPrfPath("arc");
    ResourceManager::AddDynamicPrf("main.prf");
    {
        ResourceManager m;
        EXPECT_EQ(Text(m.LoadResource(TXT, 5)), "loose");
    }
    // A second manager is needed as well as the flag: the first already has the loose copy in its
    // cache.
    sysInfo.lookInPrfsOnly = 1;
    ResourceManager m;
    EXPECT_EQ(Text(m.LoadResource(TXT, 5)), "archived");
}

TEST_F(ResourceTest, ArchivesFoundLaterAreSearchedFirst) {
    WriteTestFile("a/main.prf", BuildPrf({{"TXT ", 5, "from a", ""}, {"TXT ", 6, "only in a", ""}}));
    WriteTestFile("b/main.prf", BuildPrf({{"TXT ", 5, "from b", ""}}));
    WriteTestFile("b/extra.pod", BuildZip({{"5.txt", "from the pod", true}}));
    WriteTestFile("disc/main.prf", BuildPrf({{"TXT ", 6, "from the disc", ""}, {"TXT ", 7, "disc only", ""}}));
    // The folder field starts with a zero byte and its text begins at index 1. The 7 bytes are
    // that zero, "disc/" and the terminator; a string copy would stop at the first byte.
    std::memcpy(sysInfo.discFolder, "\0disc/", 7);
    ResourceManager::AddDynamicPrfPath("a");
    // The leading dot and the backslashes are there to show that such a path is cleaned up and
    // still finds b/main.prf.
    ResourceManager::AddDynamicPrfPath(".\\b\\");
    ResourceManager::AddDynamicPrf("main.prf");
    ResourceManager m;
    // One main.prf each from a, b and the disc folder. The extra.pod in b is not opened, as its
    // name has not been added yet.
    EXPECT_EQ(m.GetNumArchives(), 3);
    EXPECT_EQ(Text(m.LoadResource(TXT, 5)), "from b");
    EXPECT_EQ(Text(m.LoadResource(TXT, 6)), "only in a");  // the disc's archive comes last
    EXPECT_EQ(Text(m.LoadResource(TXT, 7)), "disc only");

    // A later name, and opening again, adds only what is new.
    ResourceManager::AddDynamicPrf("extra.pod");
    m.LoadPrfs();
    // Opening again adds just the pod, giving 4 and not 7.
    EXPECT_EQ(m.GetNumArchives(), 4);
    // The first manager has number 5 cached from b, so a new one is needed to see the pod win.
    ResourceManager fresh;
    EXPECT_EQ(Text(fresh.LoadResource(TXT, 5)), "from the pod");
}

TEST_F(ResourceTest, EveryArchiveKindLoadsThroughTheManager) {
    WriteTestFile("arc/le.prf", BuildPrf({{"TXT ", 1, "little-endian", ""}}));
    WriteTestFile("arc/be.prf", BuildPrf({{"TXT ", 2, "big-endian", ""}}, {ByteOrder::Big, 2, false}));
    WriteTestFile("arc/v1.prf", BuildPrf({{"TXT ", 3, "version one", ""}}, {ByteOrder::Big, 1, false}));
    // The entry's size includes "four" and its terminator. The loader has to skip them, or the
    // name would show up in front of the text.
    WriteTestFile("arc/names.prf", BuildPrf({{"TXT ", 4, "after its name", "four"}}, {ByteOrder::Little, 2, true}));
    WriteTestFile("arc/folder.zip", BuildZip({{"strings/english/5.txt", "in a folder", true}}));
    ResourceManager::AddDynamicPrfPath("arc");
    for (const char* name : {"le.prf", "be.prf", "v1.prf", "names.prf", "folder.zip"})
        ResourceManager::AddDynamicPrf(name);
    ResourceManager m;
    EXPECT_EQ(m.GetNumArchives(), 5);
    EXPECT_EQ(Text(m.LoadResource(TXT, 1)), "little-endian");
    EXPECT_EQ(Text(m.LoadResource(TXT, 2)), "big-endian");
    EXPECT_EQ(Text(m.LoadResource(TXT, 3)), "version one");
    EXPECT_EQ(Text(m.LoadResource(TXT, 4)), "after its name");
    // The member is found by its file name alone, whatever folder it has inside the ZIP, and the
    // type may be given as lower-case text.
    EXPECT_EQ(Text(m.LoadResource("txt", 5)), "in a folder");
}

TEST_F(ResourceTest, OptionalSubfolderAndCaseInsensitiveNames) {
    WriteTestFile("res/optional/7.txt", "optional seven");
    WriteTestFile("res/8.Txt", "eight");
    ResourceManager::AddDynamicResourcePath("res");
    ResourceManager m;
    EXPECT_EQ(Text(m.LoadResource(TXT, 7)), "optional seven");
    EXPECT_EQ(Text(m.LoadResource("txt", 8)), "eight");
}

// The manager's name serves both as a folder under each resource path and as the file name of its
// one archive. Number 4 lies outside that folder and is not found, and number 9 comes from the pod
// although other.prf has one too.
TEST_F(ResourceTest, NamedManagerStaysInsideItsOwnSubfolder) {
    WriteTestFile("res/faces.pod/3.TXT", "face three");
    WriteTestFile("res/faces.pod/optional/5.TXT", "face five");
    WriteTestFile("res/4.TXT", "not a face");
    WriteTestFile("arc/faces.pod", BuildZip({{"9.txt", "zipped nine", true}}));
    WriteTestFile("arc/other.prf", BuildPrf({{"TXT ", 9, "not this one", ""}}));
    ResourceManager::AddDynamicResourcePath("res");
    ResourceManager::AddDynamicPrfPath("arc");
    ResourceManager::AddDynamicPrf("other.prf");
    ResourceManager faces("faces.pod");
    EXPECT_STREQ(faces.GetName(), "faces.pod");
    EXPECT_EQ(faces.GetNumArchives(), 1);
    EXPECT_EQ(Text(faces.LoadResource(TXT, 3)), "face three");
    EXPECT_EQ(Text(faces.LoadResource(TXT, 5)), "face five");
    EXPECT_EQ(Text(faces.LoadResource(TXT, 4)), "<none>");
    EXPECT_EQ(Text(faces.LoadResource(TXT, 9)), "zipped nine");
}

TEST_F(ResourceTest, TypeCodesFromText) {
    // Text is made upper case and padded with a space to four characters, with the first in the
    // lowest byte: T is 0x54, E 0x45, X 0x58 and the space 0x20.
    EXPECT_EQ(ResourceTypeFromText("tex"), 0x20584554);
    EXPECT_EQ(ResourceTypeFromText("Song"), MakeResourceType('S', 'O', 'N', 'G'));
    EXPECT_EQ(ResourceTypeFromText("toolong"), 0);
    EXPECT_EQ(ResourceTypeText(kResTEX, true), "TEX");
    ResourceManager m;
    // Text that gives no valid type returns null, unlike a missing file, which returns an object
    // without data.
    EXPECT_EQ(m.LoadResource("toolong", 1), nullptr);
    Resource r("toolong", 1, &m);
    EXPECT_EQ(r.GetData(), nullptr);
    // The number 1 passed in is not kept when the type is invalid.
    EXPECT_EQ(r.GetNumber(), 0);
}

TEST_F(ResourceTest, SoundDataCanStayOnDisk) {
    WriteTestFile("res/9.WAV", "wave data");
    WriteTestFile("res/10.OGG", "loose ogg");
    WriteTestFile("arc/s.pod", BuildZip({{"11.ogg", "stored ogg", false}, {"12.ogg", "deflated ogg", true}}));
    WriteTestFile("arc/s.prf", BuildPrf({{"OGG ", 13, "named ogg", "song"}}, {ByteOrder::Little, 2, true}));
    ResourceManager::AddDynamicResourcePath("res");
    ResourceManager::AddDynamicPrfPath("arc");
    ResourceManager::AddDynamicPrf("s.pod");
    ResourceManager::AddDynamicPrf("s.prf");
    ResourceManager m;

    // A SONG request finds the WAV file, takes over that type and leaves the data on disk behind a
    // stream of its own.
    Resource* song = m.LoadResource(ResourceTypeFromText("SONG"), 9);
    EXPECT_EQ(song->GetType(), kResWAV);
    EXPECT_EQ(song->GetData(), nullptr);
    EXPECT_TRUE(song->OwnsStream());
    EXPECT_EQ(StreamText(song), "wave data");
    EXPECT_NE(m.LoadResource(ResourceTypeFromText("SONG"), 9), song);  // its type is "WAV ": not found again

    EXPECT_EQ(StreamText(m.LoadResource(OGG, 10, false)), "loose ogg");
    // A stored member can be read straight from the archive file, so the resource borrows the
    // archive's stream and must not close it. A deflated member has no such plain bytes on disk.
    Resource* stored = m.LoadResource(OGG, 11, false);
    EXPECT_FALSE(stored->OwnsStream());
    EXPECT_EQ(StreamText(stored), "stored ogg");
    Resource* deflated = m.LoadResource(OGG, 12, false);  // served from memory
    EXPECT_EQ(deflated->GetStream(), nullptr);
    EXPECT_EQ(Text(deflated), "deflated ogg");
    // The offset has to point past the name "song" and its terminator for this text to match.
    EXPECT_EQ(StreamText(m.LoadResource(OGG, 13, false)), "named ogg");
    EXPECT_EQ(Text(m.LoadResource(OGG, 13, true)), "<none>");  // cached as left on disk
    // With an empty cache of its own, this manager reads the data into memory as asked.
    ResourceManager other;
    EXPECT_EQ(Text(other.LoadResource(OGG, 13, true)), "named ogg");
}

TEST_F(ResourceTest, NamedResourcesAreOnlyLooseFiles) {
    WriteTestFile("res/hello.TXT", "named text");
    // Named resources have number 0, so this entry would match if a name were looked up in
    // archives by number.
    WriteTestFile("arc/a.prf", BuildPrf({{"TXT ", 0, "never", ""}}));
    ResourceManager::AddDynamicResourcePath("res");
    ResourceManager::AddDynamicPrfPath("arc");
    ResourceManager::AddDynamicPrf("a.prf");
    ResourceManager m;
    Resource* r = m.LoadResource(TXT, "hello");
    EXPECT_EQ(Text(r), "named text");
    EXPECT_EQ(m.LoadResource(TXT, "hello"), r);
    EXPECT_EQ(r->GetNumber(), 0);
    log.clear();
    Resource* missing = m.LoadResource(TXT, "absent");
    EXPECT_EQ(Text(missing), "<none>");
    EXPECT_EQ(log, "Resource absent.TXT  failed to load!\r\n");
    sysInfo.lookInPrfsOnly = 1;
    log.clear();
    // Built directly, because the manager already has "hello" cached and would not look it up
    // again.
    Resource prfOnly(TXT, "hello", &m);
    EXPECT_EQ(Text(&prfOnly), "<none>");
    EXPECT_NE(log.find("Cannot Find Resource hello.TXT  while looking in Prfs only!"), std::string::npos);
}

TEST_F(ResourceTest, PathTables) {
    ResourceManager::AddDynamicPrf("a.prf");
    ResourceManager::AddDynamicPrf("a.prf");
    ResourceManager::AddDynamicPrf("");
    ResourceManager::AddDynamicPrf(nullptr);
    EXPECT_STREQ(ResourceManager::GetDynamicPrf(0), "a.prf");
    // The repeated name, the empty one and the null pointer took no slot.
    EXPECT_EQ(ResourceManager::GetDynamicPrf(1), nullptr);
    for (int i = 0; i < ResourceManager::kPathSlots; ++i)
        ResourceManager::AddDynamicResourcePath(("p" + std::to_string(i)).c_str());
    log.clear();
    ResourceManager::AddDynamicResourcePath("one too many");
    // With all 200 slots full, another path is refused with an assertion, and the last slot keeps
    // its entry.
    EXPECT_NE(log.find("Assert: false"), std::string::npos);
    EXPECT_STREQ(ResourceManager::GetDynamicResourcePath(ResourceManager::kPathSlots - 1), "p199");
    EXPECT_EQ(ResourceManager::GetDynamicResourcePath(ResourceManager::kPathSlots), nullptr);
}

TEST_F(ResourceTest, HeldResourcesAreNeverDeletedUnderTheirHolders) {
    WriteTestFile("res/1.TXT", "one");
    WriteTestFile("arc/a.prf", BuildPrf({{"OGG ", 2, "streamed", ""}}));
    ResourceManager::AddDynamicResourcePath("res");
    ResourceManager::AddDynamicPrfPath("arc");
    ResourceManager::AddDynamicPrf("a.prf");
    auto m = std::make_unique<ResourceManager>();
    Resource* held = m->LoadResource(TXT, 1);
    // A purge is refused while a reference is held and, further down, while a lock is held with
    // the count at 0. Once it succeeds, the pointer must not be used again.
    EXPECT_FALSE(m->PurgeResource(held));
    EXPECT_EQ(Text(held), "one");
    m->FreeResource(held);
    held->Lock();
    EXPECT_FALSE(m->PurgeResource(held));
    held->Unlock();
    EXPECT_TRUE(m->PurgeResource(held));
    EXPECT_EQ(m->GetNumResources(), 0);

    // Routine purges take only what nobody holds.
    sysInfo.memoryInUse = 1000;
    Resource* kept = m->LoadResource(TXT, 1);
    // Preloaded without a reference, so this one can be purged while the resource loaded above it
    // stays.
    m->PreloadResource(OGG, 2, true);
    log.clear();
    m->PurgeResources(0);
    EXPECT_EQ(m->GetNumResources(), 1);
    EXPECT_EQ(log, "");  // level 0 purges quietly
    m->PreloadResource(OGG, 2, true);
    m->PurgeResources(10);
    EXPECT_EQ(log, "Purging a resource.\n");
    sysInfo.memoryInUse = 0;

    // The manager goes while resources are held: they stay readable, and one
    // left in an archive no longer points at the archive's stream.
    Resource* streamed = m->LoadResource(OGG, 2, false);
    ASSERT_NE(streamed->GetStream(), nullptr);
    // Belongs to the manager without being in its cache, so it has to be detached separately when
    // the manager goes.
    Resource standalone(TXT, 1, m.get());
    m.reset();
    EXPECT_EQ(Text(kept), "one");
    EXPECT_EQ(kept->GetManager(), nullptr);
    EXPECT_EQ(streamed->GetStream(), nullptr);
    EXPECT_EQ(standalone.GetManager(), nullptr);
    EXPECT_EQ(Text(&standalone), "one");
}

TEST_F(ResourceTest, ResourcesDeletedDirectlyLeaveTheCache) {
    WriteTestFile("res/1.TXT", "one");
    ResourceManager::AddDynamicResourcePath("res");
    ResourceManager m;
    Resource* r = m.LoadResource(TXT, 1);
    // The destructor must take the resource out of the cache, or the manager would be left with a
    // dangling pointer.
    delete r;
    EXPECT_EQ(m.GetNumResources(), 0);
    Resource* fromBytes = new Resource(TXT, 3, reinterpret_cast<const unsigned char*>("abc"), 3, &m);
    m.AddResource(fromBytes);
    EXPECT_EQ(m.GetReferenceCount(fromBytes), 1);
    // There is no 3.TXT on disk, so a load can succeed only by finding the added object.
    EXPECT_EQ(m.LoadResource(TXT, 3), fromBytes);
    EXPECT_EQ(Text(fromBytes), "abc");
}

TEST_F(ResourceTest, SoundKeepsPlayingDuringLoads) {
    WriteTestFile("a/x.prf", BuildPrf({{"TXT ", 1, "in a", ""}}));
    WriteTestFile("b/x.prf", BuildPrf({{"TXT ", 2, "in b", ""}}));
    WriteTestFile("c/x.prf", BuildPrf({{"TXT ", 3, "in c", ""}}));
    for (const char* p : {"a", "b", "c"}) ResourceManager::AddDynamicPrfPath(p);
    ResourceManager::AddDynamicPrf("x.prf");
    ResourceManager m;  // searched c, b, a
    SetResourceLoadSoundHook(CountSoundCall);
    // Number 1 is in the archive searched last, so the lookup passes through all three. The
    // counter starts after the manager is made, which leaves out the opening of the archives.
    soundCalls = 0;
    EXPECT_EQ(Text(m.LoadResource(TXT, 1)), "in a");
    EXPECT_EQ(soundCalls, 3);  // the read itself, then after c and b
    soundCalls = 0;
    m.LoadResource(TXT, 1);  // cached: nothing read
    EXPECT_EQ(soundCalls, 0);
}

TEST_F(ResourceTest, DamagedArchiveIsPassedOver) {
    WriteTestFile("a/x.prf", BuildPrf({{"TXT ", 1, "good", ""}}));
    std::string bad = BuildZip({{"1.txt", "bad copy", true}});
    // The local header takes 30 bytes and the name "1.txt" 5, so the packed data starts at index
    // 35 and index 40 is its sixth byte.
    bad[40] ^= 0x5A;  // inside the deflated data
    WriteTestFile("b/x.pod", bad);
    ResourceManager::AddDynamicPrfPath("a");
    ResourceManager::AddDynamicPrfPath("b");
    ResourceManager::AddDynamicPrf("x.prf");
    // The pod comes later in both the path and the name table, so it is searched first and the
    // good copy is reached only after it fails.
    ResourceManager::AddDynamicPrf("x.pod");
    ResourceManager m;
    EXPECT_EQ(Text(m.LoadResource(TXT, 1)), "good");
}

namespace {
int madeByMaker = 0;
Resource* MakeMarked(ResourceType type, int number, const char*, ResourceManager* manager, bool) {
    ++madeByMaker;
    // Static, so the bytes stay valid after the function returns. The length 4 leaves out the
    // terminator.
    static const unsigned char bytes[] = "made";
    return new Resource(type, number, bytes, 4, manager);
}
}  // namespace

TEST_F(ResourceTest, TypesWithTheirOwnMaker) {
    const ResourceType CDS = ResourceTypeFromText("CDS");
    ResourceManager::RegisterResourceMaker(CDS, MakeMarked);
    ResourceManager m;
    // No file or archive holds this type, so the text can only come from the maker.
    EXPECT_EQ(Text(m.LoadResource(CDS, 4)), "made");
    EXPECT_EQ(madeByMaker, 1);
    // Makers are registered for all managers, so this one is removed again. Number 5 is used next
    // because number 4 is cached.
    ResourceManager::RegisterResourceMaker(CDS, nullptr);
    EXPECT_EQ(Text(m.LoadResource(CDS, 5)), "<none>");
}

TEST_F(ResourceTest, ListResourcesLogsWhereEachResourceCameFrom) {
    WriteTestFile("res/1.TXT", "one");
    WriteTestFile("arc/a.prf", BuildPrf({{"TXT ", 2, "two", ""}}));
    ResourceManager::AddDynamicResourcePath("res");
    ResourceManager::AddDynamicPrfPath("arc");
    ResourceManager::AddDynamicPrf("a.prf");
    // Set before the manager is made, since the "Found" line is logged while its constructor opens
    // archives.
    sysInfo.listResources = 1;
    ResourceManager m;
    EXPECT_NE(log.find("Found arc/a.prf\r\n"), std::string::npos);
    log.clear();
    m.LoadResource(TXT, 1);
    EXPECT_EQ(log, "Resource res/1.TXT loaded.  \r\n");
    log.clear();
    m.LoadResource(TXT, 2);
    // The loose file is tried and reported first, then the archive, and both messages end up on
    // one line.
    EXPECT_EQ(log, "Resource 2.TXT  not found!  Resource 2.TXT  loaded from arc/a.prf\r\n");
    log.clear();
    m.LoadResource(TXT, 3);
    EXPECT_EQ(log, "Resource 3.TXT  not found!  Resource 3.TXT  not found in .prf!\r\n");
}

TEST_F(ResourceTest, ApplicationServices) {
    TestApplication app;
    StartResourceServices(&app);
    ASSERT_NE(app.mainResourceManager, nullptr);
    ASSERT_NE(app.resourceManagers, nullptr);
    EXPECT_EQ(app.resourceManagers->Size(), 1);
    EXPECT_EQ(DefaultResourceManager(), app.mainResourceManager);
    EXPECT_NE(app.stringManager, nullptr);
    {
        // A manager joins the application's list when it is made and leaves it when destroyed, so
        // the count returns to 1 after the block.
        ResourceManager named("group");
        EXPECT_EQ(app.resourceManagers->Size(), 2);
    }
    EXPECT_EQ(app.resourceManagers->Size(), 1);
    WriteTestFile("res/1.TXT", "one");
    ResourceManager::AddDynamicResourcePath("res");
    Resource r(TXT, 1);  // the default manager
    EXPECT_EQ(r.GetManager(), app.mainResourceManager);
    // No pointer is kept here, so when the services stop, the list is the only way left to reach
    // this manager.
    new ResourceManager("left in the list");
    StopResourceServices(&app);
    EXPECT_EQ(app.mainResourceManager, nullptr);
    EXPECT_EQ(app.resourceManagers, nullptr);
    // The resource outlives its manager: the link is cleared, but the data it had loaded stays
    // readable.
    EXPECT_EQ(r.GetManager(), nullptr);
    EXPECT_EQ(Text(&r), "one");
}

TEST_F(ResourceTest, UserDataSlots) {
    Resource r(TXT, 1, reinterpret_cast<const unsigned char*>("x"), 1, nullptr);
    int value = 42;
    EXPECT_TRUE(r.AddUserData(0, &value, true, sizeof value, true, false));
    // The slot holds a copy, so the pointer differs while the value is the same. A copy of size 0
    // is refused below.
    EXPECT_NE(r.GetUserData(0), &value);
    EXPECT_EQ(*static_cast<int*>(r.GetUserData(0)), 42);
    EXPECT_FALSE(r.AddUserData(1, &value, true, 0, true, true));
    EXPECT_FALSE(r.AddUserData(5, &value, false, 4, false, false));
    EXPECT_TRUE(r.AddUserData(2, &value, false, 0, false, false));
    // Without the copy flag the slot keeps the caller's own pointer, and clearing the slot just
    // empties it.
    EXPECT_EQ(r.GetUserData(2), &value);
    EXPECT_TRUE(r.ClearUserData(2));
    EXPECT_EQ(r.GetUserData(2), nullptr);
    EXPECT_TRUE(r.AddUserData(3, new unsigned char[8], false, 8, true, true));  // freed with the resource
    EXPECT_TRUE(r.DeleteUserData(0));
    // The slot is already empty, so a second delete reports failure.
    EXPECT_FALSE(r.DeleteUserData(0));
    EXPECT_EQ(r.Lock(), r.GetData());
    EXPECT_EQ(r.GetLockCount(), 1);
    r.Unlock();
    // One unlock more than there were locks; the count must stay at 0 and not go negative.
    r.Unlock();
    EXPECT_EQ(r.GetLockCount(), 0);
}
