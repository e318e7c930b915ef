/*
 * Checks the hall of fame from two sides: which submissions take a record and what is then held in
 * memory, and which bytes hof9.dat holds and how damaged ones are read back. Most tests seat a
 * player through the fixture, set room, machine and faces on the seam, submit to a category by
 * number and read the record back. The damage tests take a good file, change bytes at offsets
 * worked out from a 12-byte header and 184-byte records, and load the result. Notices, log sinks,
 * the hallOfFame pointer and the simulated write crash outlive a single object, so tests that
 * touch them must put them back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>

#include "CasinoTestSupport.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSRandom.h"
#include "platform/base/PlatformLog.h"
#include "shell/profile/ProfileNotices.h"
#include "shell/ShadowTable.h"

namespace {

// Little-endian building of the expected file, independently of the codec.
void PutLE(std::vector<uint8_t>& b, size_t at, int32_t v) {
    // Shifting the unsigned value keeps negative numbers well defined, and the lowest byte goes
    // first: 1000 is stored as E8 03 00 00. A wrong offset throws from at() instead of writing
    // past the buffer.
    for (int i = 0; i < 4; ++i) b.at(at + i) = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}
int32_t GetLE(const std::string& b, size_t at) {
    uint32_t v = 0;
    // Each char passes through uint8_t first; otherwise a byte such as 0xEA could be sign-extended
    // and spoil the higher bytes.
    for (int i = 0; i < 4; ++i) v |= uint32_t{static_cast<uint8_t>(b.at(at + i))} << (8 * i);
    return static_cast<int32_t>(v);
}
// Copies no terminator and checks no bounds, so the target field must already be zeroed and longer
// than the text.
void PutText(std::vector<uint8_t>& b, size_t at, const char* text) { std::memcpy(b.data() + at, text, std::strlen(text)); }

class HallOfFameTest : public CasinoFixture {
protected:
    void TearDown() override {
        ResetProfileNoticesForTests();
        CasinoFixture::TearDown();
    }
    void SetUp() override {
        CasinoFixture::SetUp();
        ResetProfileNoticesForTests();
        // Dates are stored as local calendar text, so the zone is fixed. The clock stands at 08:13
        // UTC, and a zone nine hours behind would give the 13th instead of the 14th.
        setenv("TZ", "UTC", 1);
        tzset();
        clock.SetCalendarSeconds(1765700000);  // 12/14/25 in UTC
    }
    std::string File() { return ReadTestFile("hof9.dat"); }
};

TEST_F(HallOfFameTest, FileEqualsOneBuiltIndependently) {
    // A negative and a positive offset at different indexes show that both the sign and the
    // position of each byte survive the trip to the file.
    FACEINFO face{};
    face.piece[FMP_HEAD] = 1020004;
    face.piece[FMP_HAIR] = 1000150;
    face.skinTone = 2;
    face.xOffset[3] = -4;
    face.yOffset[11] = 7;
    seam.faces["0000003.fac"] = face;
    TestCasinoPlayer& p = Seat(1, PLAYER_HUMAN_FACE, "Robin", M(0));
    p.SetFaceFileName("0000003.fac");
    seam.currentRoom = 9;
    {
        HallOfFame hof;
        hof.Init();  // no file: the defaults are written
        hof.StartSession();
        // The odd five cents show that dollars and cents go into separate fields, at 72 and 76
        // within the record.
        hof.SubmitRecord(1, 2, M(20000, 5));
    }

    // The size is 12 + 10 * 184 = 1852. Starting from zeros means that every byte not set below,
    // padding and the rest of each text field included, is also required to be zero in the file.
    std::vector<uint8_t> want(1852, 0);
    for (int c = 0; c < 10; ++c) {
        // The first ten bytes are one flag per category. Only category 2 was beaten in this
        // session, so only its flag has dropped to 0.
        want[c] = c == 2 ? 0 : 1;
        // Record 2, for example, starts at 12 + 184 * 2 = 380.
        const size_t r = 12 + 184 * c;
        const HallOfFameDefault& d = hallOfFameDefault[c];
        PutLE(want, r, 1000 + c);
        PutText(want, r + 4, c == 2 ? "Robin" : d.holder);
        PutText(want, r + 56, "12/14/25");
        // A shadowView of -1 goes with a holder shown by a face, whose data then follows from
        // offset 96.
        PutLE(want, r + 68, c == 2 ? -1 : d.shadowView);
        PutLE(want, r + 72, c == 2 ? 20000 : d.dollars);
        PutLE(want, r + 76, c == 2 ? 5 : 0);
        PutLE(want, r + 80, d.count);
        want[r + 84] = static_cast<uint8_t>(d.gameRecorded);
        PutLE(want, r + 88, c == 2 ? 9 : d.gameRoom);
        PutLE(want, r + 92, c == 2 ? 0 : d.machineId);
        if (c == 2) {
            // The face block is twelve 4-byte pieces, the skin tone at 48, twelve x offsets from
            // 49 and twelve y offsets from 61. The -4 is stored as the byte 0xFC.
            PutLE(want, r + 96 + 4 * FMP_HEAD, 1020004);
            PutLE(want, r + 96 + 4 * FMP_HAIR, 1000150);
            want[r + 96 + 48] = 2;
            want[r + 96 + 49 + 3] = static_cast<uint8_t>(-4);
            want[r + 96 + 61 + 11] = 7;
        }
        // This byte and the two numbers after it are expected to match the default in Robin's
        // record too, so the submission must leave those values in place.
        want[r + 172] = static_cast<uint8_t>(d.hasFace);
        PutLE(want, r + 176, d.extra);
        PutLE(want, r + 180, d.character);
    }
    const std::string got = File();
    // The size is asserted first because the loop indexes the file by the expected length; the
    // loop itself stops at the first differing byte and names its offset.
    ASSERT_EQ(got.size(), 1852u);
    for (size_t i = 0; i < want.size(); ++i) ASSERT_EQ(static_cast<uint8_t>(got[i]), want[i]) << "byte " << i;
}

TEST_F(HallOfFameTest, TiesReplaceOnlyTheBiggestKahuna) {
    Human(0, M(0), "Pat");
    HallOfFame hof;
    hof.CreateHOF();
    hof.SubmitRecord(0, 0, M(650000));
    EXPECT_STREQ(hof.GetRecord(0)->name, "Pat");
    hof.SubmitRecord(0, 1, M(10));
    EXPECT_STRNE(hof.GetRecord(1)->name, "Pat");
    // 12 and 13 lie on either side of what category 3 accepts: equalling the record is refused,
    // one more takes it. Category 0 above took the tie.
    hof.SubmitRecord(0, 3, 12);
    EXPECT_STRNE(hof.GetRecord(3)->name, "Pat");
    hof.SubmitRecord(0, 3, 13);
    EXPECT_STREQ(hof.GetRecord(3)->name, "Pat");
    EXPECT_EQ(hof.GetRecord(3)->count, 13);
    EXPECT_EQ(hof.GetRecord(3)->hasFace, 1);
    EXPECT_EQ(hof.GetRecord(3)->shadowView, GetShadowViewNum(0, true));
}

// The lowest bank follows the bank down; a climb counts once the bank is
// back at the start, measured from the lowest.
TEST_F(HallOfFameTest, ComebackRule) {
    Human(0, M(0), "Pat");
    HallOfFame hof;
    hof.CreateHOF();
    const Money record = hof.GetRecord(2)->amount;  // $12,500
    // SubmitRecord changes lowest in place, so the same variable has to be handed to every call
    // for the climb to be measured from the true bottom.
    Money lowest = M(30000), start = M(30000);
    hof.SubmitRecord(0, 2, M(1000, 50), lowest, start);
    EXPECT_EQ(lowest, M(1000, 50));
    // The climb of $28,998.50 already beats the record, but the bank is one dollar short of its
    // start, so nothing is recorded yet.
    hof.SubmitRecord(0, 2, M(29999), lowest, start);
    EXPECT_EQ(hof.GetRecord(2)->amount, record);
    hof.SubmitRecord(0, 2, M(30000), lowest, start);
    // The climb is 30000 - 1000.50 = 28999.50, and the record holds it as 29000 whole dollars. The
    // lowest bank is not reset by the success.
    EXPECT_EQ(hof.GetRecord(2)->amount, M(29000));
    EXPECT_STREQ(hof.GetRecord(2)->name, "Pat");
    EXPECT_EQ(lowest, M(1000, 50));
}

TEST_F(HallOfFameTest, ComebackOfEightHundredIsSubmitted) {
    CasinoPlayer& p = Human(0, M(1000), "Pat");
    HallOfFame hof;
    hof.CreateHOF();
    // AddToBank reaches the hall of fame through this global, so it must point at the local object
    // now and be cleared before that object goes out of scope.
    hallOfFame = &hof;
    // A file whose comeback record is small, so that $800 beats it.
    {
        std::string bytes = File();
        std::vector<uint8_t> b(bytes.begin(), bytes.end());
        // Offset 72 is the dollar field of the comeback record. The file is read back afterwards
        // because the object in memory still holds the default amount.
        PutLE(b, 12 + 184 * 2 + 72, 500);
        WriteTestFile("hof9.dat", std::string(b.begin(), b.end()));
        ASSERT_TRUE(hof.ReadHOF());
    }
    p.startBank = p.lowestBank = M(1000);
    // The bank falls to 200, which becomes the lowest. Adding 700 gives 900, still under the start
    // of 1000, so the record stays at 500; the last 100 reaches the start and records 1000 - 200 =
    // 800.
    p.AddToBank(M(-800));
    EXPECT_EQ(p.lowestBank, M(200));
    p.AddToBank(M(700));
    EXPECT_EQ(hof.GetRecord(2)->amount, M(500));
    p.AddToBank(M(100));
    EXPECT_EQ(hof.GetRecord(2)->amount, M(800));
    hallOfFame = nullptr;
}

TEST_F(HallOfFameTest, AnimationPlaysOncePerCategoryAndRoomVisit) {
    Human(0, M(0), "Pat");
    HallOfFame hof;
    hof.CreateHOF();
    hof.StartSession();
    hof.SubmitRecord(0, 9, 9);
    // This second record is in the same category and session, so it adds no animation; another
    // category does, and StartSession lets category 9 play again.
    hof.SubmitRecord(0, 9, 10);
    EXPECT_EQ(seam.hallOfFameAnimations, 1);
    hof.SubmitRecord(0, 8, 11);
    EXPECT_EQ(seam.hallOfFameAnimations, 2);
    hof.StartSession();
    hof.SubmitRecord(0, 9, 11);
    EXPECT_EQ(seam.hallOfFameAnimations, 3);
}

TEST_F(HallOfFameTest, RecordOnTheMainScreenCreditsThePreviousRoom) {
    Human(0, M(0), "Pat");
    // This room number is not credited itself: the record takes previousRoom instead, and the
    // game's name is looked up from that.
    seam.currentRoom = 3200000;
    seam.previousRoom = 2;
    HallOfFame hof;
    hof.CreateHOF();
    hof.SubmitRecord(0, 1, M(50));
    EXPECT_EQ(hof.GetRecord(1)->gameRoom, 2);
    seam.gameNames[2] = "Blackjack";
    EXPECT_EQ(hof.GetGameName(1), "Blackjack");
    hof.SubmitRecord(0, 7, M(5000));  // a category that records no game
    EXPECT_EQ(hof.GetRecord(7)->gameRoom, -1);
    EXPECT_EQ(hof.GetGameName(7), "---");
}

TEST_F(HallOfFameTest, SlotGameNames) {
    Human(0, M(0), "Pat");
    seam.currentRoom = 14;
    seam.reelSlotRunning = true;
    HallOfFame hof;
    hof.CreateHOF();
    // The last case is an id without a name of its own, which falls back to the plain word after
    // the prefix.
    struct Case { int machine; const char* name; } cases[] = {
        {20, "Slots: Emerald Oasis"}, {0, "Slots: Gone Fishing"}, {17, "Slots: Sugar Daddy"},
        {22, "Slots: Ruby River"},    {29, "Slots: Margarita"},   {30, "Slots: Slots"},
    };
    int64_t payout = 30000;
    for (Case c : cases) {
        seam.machineId = c.machine;
        // Each payout is a dollar above the one before, $30,001, $30,002 and so on, because an
        // equal amount would not replace the record and the old machine's name would stay.
        hof.SubmitRecord(0, 4, MoneyFromCents(100 * ++payout));
        EXPECT_EQ(hof.GetGameName(4), c.name);
    }
    // The seam still holds machine id 30, but with no reel slot running the record stores 0 and
    // the name carries no machine.
    seam.reelSlotRunning = false;
    hof.SubmitRecord(0, 1, M(20));
    EXPECT_EQ(hof.GetRecord(1)->machineId, 0);
    EXPECT_EQ(hof.GetGameName(1), "Slots");
}

TEST_F(HallOfFameTest, MissingFileGivesTheDefaults) {
    HallOfFame hof;
    hof.Init();
    for (int c = 0; c < HOF_NUM_RECORDS; ++c) {
        const HallOfFameRecord* r = hof.GetRecord(c);
        EXPECT_EQ(r->id, 1000 + c);
        EXPECT_STREQ(r->name, hallOfFameDefault[c].holder);
        EXPECT_EQ(r->amount, M(hallOfFameDefault[c].dollars));
        EXPECT_EQ(r->count, hallOfFameDefault[c].count);
        EXPECT_STREQ(r->date, "12/14/25");
        EXPECT_TRUE(hof.ShouldNotify(c));
        EXPECT_GE(std::strlen(r->name), 3u);
        EXPECT_LE(std::strlen(r->name), 11u);
    }
    EXPECT_EQ(File().size(), 1852u);
    // A missing file is not damage, so nothing is set aside under the .bad name.
    EXPECT_FALSE(TestFileExists("hof9.dat.bad"));
    EXPECT_STREQ(HallOfFame::GetCategoryName(2), "Biggest Comeback");
    EXPECT_EQ(HallOfFame::GetCategoryType(8), HOF_TYPE_COUNT);
}

class HallOfFameFileTest : public HallOfFameTest {
protected:
    // A file of ten records, each holder named "Holder<c>".
    std::string GoodFile() {
        {
            HallOfFame hof;
            hof.CreateHOF();
        }
        std::string bytes = File();
        for (int c = 0; c < 10; ++c) {
            std::string name = "Holder" + std::to_string(c);
            // The whole 52-byte field is cleared, up to the date at 56, so no tail of a longer
            // default name is left behind the new one.
            std::memset(bytes.data() + 12 + 184 * c + 4, 0, 52);
            std::memcpy(bytes.data() + 12 + 184 * c + 4, name.c_str(), name.size());
        }
        return bytes;
    }
};

// A save of the records the file holds leaves the file be; a change is written.
TEST_F(HallOfFameFileTest, UnchangedRecordsAreNotWrittenAgain) {
    // A written file is put in place by a rename and so gets a new inode; an equal inode therefore
    // shows that no write took place.
    struct stat before {}, after {};
    {
        HallOfFame hof;
        hof.Init();
        ASSERT_EQ(::stat("hof9.dat", &before), 0);
        EXPECT_TRUE(hof.SaveHOF());
        ASSERT_EQ(::stat("hof9.dat", &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        Human(0, M(0));
        hof.StartSession();
        hof.SubmitRecord(0, 0, M(900000000));
        EXPECT_TRUE(hof.SaveHOF());
        ASSERT_EQ(::stat("hof9.dat", &after), 0);
        EXPECT_NE(after.st_ino, before.st_ino);
        // The new inode becomes the reference before the object is destroyed, so the check after
        // the scope covers the save made on destruction.
        before = after;
    }
    // The save on the way out finds nothing new.
    ASSERT_EQ(::stat("hof9.dat", &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST_F(HallOfFameFileTest, OneBadRecordAloneTakesItsDefault) {
    std::string bytes = GoodFile();
    // The bytes EA 03 read as 0x03EA, or 1002, while record 3 must carry 1003. The id is well
    // formed but belongs to another category, which is enough to reject the record.
    bytes[12 + 184 * 3] = static_cast<char>(0xEA);  // id 1002 in record 3
    bytes[12 + 184 * 3 + 1] = 0x03;
    ASSERT_EQ(GetLE(bytes, 12 + 184 * 3), 1002);
    WriteTestFile("hof9.dat", bytes);
    HallOfFame hof;
    ASSERT_TRUE(hof.ReadHOF());
    for (int c = 0; c < 10; ++c) {
        if (c == 3)
            EXPECT_STREQ(hof.GetRecord(c)->name, hallOfFameDefault[3].holder);
        else
            EXPECT_EQ(std::string(hof.GetRecord(c)->name), "Holder" + std::to_string(c));
    }
    EXPECT_EQ(hof.GetRecord(3)->id, 1003);
}

// Each check on a record's fields, one record broken at a time.
TEST_F(HallOfFameFileTest, RecordChecks) {
    struct Case { const char* what; size_t at; int32_t value; bool byte; } cases[] = {
        {"computer holder without identity", 0, 0, false},  // patched below
        {"name not terminated", 4, 0, true},
        {"date not terminated", 56, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = GoodFile();
        const size_t r = 12 + 184 * 0;  // record 0 has a computer holder
        if (std::string(c.what) == "computer holder without identity") {
            std::vector<uint8_t> b(bytes.begin(), bytes.end());
            // Character, shadowView and extra are cleared together, since these are the fields
            // that say which figure a computer holder is shown as.
            PutLE(b, r + 180, 0);
            PutLE(b, r + 68, -1);
            PutLE(b, r + 176, -1);
            bytes.assign(b.begin(), b.end());
        } else {
            // Filling the whole field, 52 bytes for the name or 12 for the date, leaves no zero in
            // it, so reading it as text would run on into the next field.
            std::memset(bytes.data() + r + c.at, 'x', c.at == 4 ? 52 : 12);
        }
        WriteTestFile("hof9.dat", bytes);
        HallOfFame hof;
        ASSERT_TRUE(hof.ReadHOF());
        EXPECT_STREQ(hof.GetRecord(0)->name, hallOfFameDefault[0].holder);
        EXPECT_STREQ(hof.GetRecord(1)->name, "Holder1");
    }
}

TEST_F(HallOfFameFileTest, ShortFileKeepsItsWholeRecordsAndIsKeptAsBad) {
    // The cut keeps 1032 bytes: the header, records 0 to 4 whole, and 100 bytes of record 5, which
    // is therefore replaced by its default along with the ones after it.
    const std::string bytes = GoodFile().substr(0, 12 + 184 * 5 + 100);
    WriteTestFile("hof9.dat", bytes);
    {
        HallOfFame hof;
        ASSERT_TRUE(hof.ReadHOF());
        for (int c = 0; c < 10; ++c) {
            if (c <= 4)
                EXPECT_EQ(std::string(hof.GetRecord(c)->name), "Holder" + std::to_string(c));
            else
                EXPECT_STREQ(hof.GetRecord(c)->name, hallOfFameDefault[c].holder);
        }
        // Kept aside as it was read, and the player told once.
        EXPECT_EQ(ReadTestFile("hof9.dat.bad"), bytes);
        EXPECT_EQ(PendingProfileNotices().size(), 1u);
    }
    EXPECT_EQ(ReadTestFile("hof9.dat.bad"), bytes);
    EXPECT_EQ(File().size(), 1852u);

    // A later damage, in a later run, never replaces the first copy: a file
    // far longer than a hall of fame is kept whole (not cut where the
    // reading stopped) beside it, and the notice names where it went.
    ResetProfileNoticesForTests();
    // Three mebibytes of filler follow a complete file, so the copy kept aside can only match if
    // it is made from the file and not from the part that was decoded.
    const std::string longer = GoodFile() + std::string(3 << 20, '\x33');
    WriteTestFile("hof9.dat", longer);
    std::string logged;
    SetPlatformLogSink([&logged](const char* line) { logged += line; });
    {
        HallOfFame hof;
        ASSERT_TRUE(hof.ReadHOF());
        EXPECT_EQ(PendingProfileNotices().size(), 1u);
    }
    // The sink writes into a local string by reference, so it is removed before that string goes
    // away.
    SetPlatformLogSink(nullptr);
    EXPECT_NE(logged.find("its old contents are kept as hof9.dat.bad.2"), std::string::npos) << logged;
    EXPECT_EQ(ReadTestFile("hof9.dat.bad"), bytes);
    EXPECT_EQ(ReadTestFile("hof9.dat.bad.2"), longer);
    EXPECT_EQ(File().size(), 1852u);
}

// A hall of fame that is there but cannot be read (here a folder in its
// place: the tests run as root, whom no file mode stops) is never replaced:
// the run shows the defaults, writes nothing, and tells the player once.
TEST_F(HallOfFameFileTest, AnUnreadableFileIsLeftAloneAndTold) {
    ASSERT_EQ(::mkdir("hof9.dat", 0755), 0);
    WriteTestFile("hof9.dat/inside", "kept");
    int logged = 0;
    // Each matching line adds one, so the final count also catches a message repeated by a later
    // save or by the destructor.
    SetDebugStringSink([&](const char* line) { logged += std::strstr(line, "hof9.dat could not be read") != nullptr; });
    {
        HallOfFame hof;
        hof.Init();
        EXPECT_TRUE(hof.LeftAlone());
        EXPECT_STREQ(hof.GetRecord(3)->name, hallOfFameDefault[3].holder);
        Human(0, M(0));
        hof.StartSession();
        hof.SubmitRecord(0, 0, M(900000000));
        // The record was beaten in memory, yet the save must report failure because the existing
        // path may not be replaced.
        EXPECT_FALSE(hof.SaveHOF());
    }
    struct stat st {};
    ASSERT_EQ(::stat("hof9.dat", &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(ReadTestFile("hof9.dat/inside"), "kept");
    EXPECT_FALSE(TestFileExists("hof9.dat.bad"));
    SetDebugStringSink(nullptr);
    EXPECT_EQ(PendingProfileNotices().size(), 1u);
    EXPECT_EQ(logged, 1);

    // Missing is not unreadable: a missing file is made with the defaults.
    ResetProfileNoticesForTests();
    // The inner file goes first, since rmdir removes only an empty folder.
    ASSERT_EQ(::unlink("hof9.dat/inside"), 0);
    ASSERT_EQ(::rmdir("hof9.dat"), 0);
    {
        HallOfFame hof;
        hof.Init();
        EXPECT_FALSE(hof.LeftAlone());
    }
    EXPECT_EQ(File().size(), 1852u);
    EXPECT_TRUE(PendingProfileNotices().empty());
}

TEST_F(HallOfFameFileTest, BadFaceGivesTheDefaultShadow) {
    std::string bytes = GoodFile();
    std::vector<uint8_t> b(bytes.begin(), bytes.end());
    const size_t r = 12 + 184 * 5;
    PutLE(b, r + 68, -1);  // shown by its face
    // Only the face is dropped here: name and amount from the file survive, unlike the broken
    // fields above that cost the whole record.
    PutLE(b, r + 96, 77);  // not a face-maker piece
    PutLE(b, r + 72, 6000);
    WriteTestFile("hof9.dat", std::string(b.begin(), b.end()));
    HallOfFame hof;
    ASSERT_TRUE(hof.ReadHOF());
    const HallOfFameRecord* rec = hof.GetRecord(5);
    EXPECT_EQ(rec->shadowView, hallOfFameDefault[5].shadowView);
    EXPECT_EQ(rec->face, FACEINFO{});
    EXPECT_STREQ(rec->name, "Holder5");
    EXPECT_EQ(rec->amount, M(6000));

    FACEINFO pale{};
    // Tone 4 fails and tone 3 passes, so 3 is the highest tone accepted.
    pale.skinTone = 4;  // out of range
    EXPECT_FALSE(IsFaceInfoPlausible(pale));
    pale.skinTone = 3;
    pale.piece[0] = 1099999;
    EXPECT_TRUE(IsFaceInfoPlausible(pale));
}

// A holder whose face file does not load is shown as the category's shadow,
// never with the last holder's face.
TEST_F(HallOfFameTest, UnloadableFaceDoesNotKeepTheLastHoldersFace) {
    FACEINFO face{};
    face.piece[FMP_HEAD] = 1020004;
    seam.faces["0000001.fac"] = face;
    TestCasinoPlayer& a = Seat(0, PLAYER_HUMAN_FACE, "Ann", M(0));
    a.SetFaceFileName("0000001.fac");
    TestCasinoPlayer& b = Seat(1, PLAYER_HUMAN_FACE, "Bo", M(0));
    // No face is registered under this name, so loading it fails. Bo then takes the same category
    // as Ann, where her face would remain if the record were not cleared.
    b.SetFaceFileName("0000002.fac");
    HallOfFame hof;
    hof.CreateHOF();
    hof.SubmitRecord(0, 6, M(20000));
    EXPECT_EQ(hof.GetRecord(6)->face, face);
    EXPECT_EQ(hof.GetRecord(6)->shadowView, -1);
    hof.SubmitRecord(1, 6, M(30000));
    EXPECT_STREQ(hof.GetRecord(6)->name, "Bo");
    EXPECT_EQ(hof.GetRecord(6)->face, FACEINFO{});
    EXPECT_EQ(hof.GetRecord(6)->shadowView, hallOfFameDefault[6].shadowView);
}

TEST_F(HallOfFameTest, ComputerHolderKeepsItsCharacter) {
    TestCasinoPlayer& ai = Seat(2, PLAYER_AI, "Vic", M(0));
    // The override is kept in extra, while shadowView stays -1 although this holder has no face.
    ai.SetAIShadowOverride(12);
    HallOfFame hof;
    hof.CreateHOF();
    hof.SubmitRecord(2, 8, 40);
    EXPECT_EQ(hof.GetRecord(8)->hasFace, 0);
    EXPECT_EQ(hof.GetRecord(8)->character, 21);
    EXPECT_EQ(hof.GetRecord(8)->extra, 12);
    EXPECT_EQ(hof.GetRecord(8)->shadowView, -1);
}

TEST_F(HallOfFameTest, CrashBeforeTheRenameKeepsTheOldFile) {
    Human(0, M(0), "Pat");
    HallOfFame hof;
    hof.CreateHOF();
    const std::string before = File();
    // The switch is global and makes the write stop just before the new file replaces the old one;
    // it must be turned off again before anything else saves.
    SetAtomicWriteCrashBeforeRenameForTests(true);
    hof.SubmitRecord(0, 9, 50);
    SetAtomicWriteCrashBeforeRenameForTests(false);
    EXPECT_EQ(File(), before);
    EXPECT_EQ(hof.GetRecord(9)->count, 50);  // still held in memory
}

// Every truncation and random contents of the file decode without a crash
// into records that pass their checks; a sample goes the whole way through
// the file.
TEST_F(HallOfFameFileTest, TruncatedAndRandomFilesLoadSafely) {
    const std::string whole = GoodFile();
    // Records not marked Good are skipped. For the rest, memchr looks for the terminator within
    // the field's own size, so no check reads beyond it.
    auto checkRecords = [](const HallOfFameData& data, const std::array<HofRecordState, 10>& states) {
        for (int c = 0; c < HOF_NUM_RECORDS; ++c) {
            if (states[c] != HofRecordState::Good) continue;
            const HallOfFameRecord& r = data.records[c];
            ASSERT_TRUE(IsHallOfFameRecordValid(r, c));
            ASSERT_NE(std::memchr(r.name, 0, sizeof r.name), nullptr);
            ASSERT_NE(std::memchr(r.date, 0, sizeof r.date), nullptr);
            if (RecordShowsFace(r)) {
                ASSERT_TRUE(IsFaceInfoPlausible(r.face));
            }
        }
    };
    auto load = [&](const std::string& bytes) {
        WriteTestFile("hof9.dat", bytes);
        HallOfFame hof;
        hof.Init();
        for (int c = 0; c < HOF_NUM_RECORDS; ++c) {
            ASSERT_TRUE(IsHallOfFameRecordValid(*hof.GetRecord(c), c));
            // The name is discarded; the call is there to run the room and machine lookup on
            // whatever numbers were loaded.
            hof.GetGameName(c);
        }
    };
    // The range includes the full length, the one case that must not be reported as damaged. Every
    // 97th cut, from 0 to 1843, also goes through the file.
    for (size_t cut = 0; cut <= whole.size(); ++cut) {
        std::string bytes = whole.substr(0, cut);
        DecodedHallOfFame d = DecodeHallOfFame(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        EXPECT_EQ(d.damaged, cut != whole.size());
        checkRecords(d.data, d.states);
        if (cut % 97 == 0) load(bytes);
    }
    OSRandom noise(7);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes = whole;
        const int flips = 1 + static_cast<int>(noise.GetRandom(40u));
        // A change may hit the same byte twice or write the value already there, so a round can
        // leave the file intact and the damaged flag is not checked here.
        for (int i = 0; i < flips; ++i) bytes[noise.GetRandom(1852u)] = static_cast<char>(noise.GetRandom(256u));
        DecodedHallOfFame d = DecodeHallOfFame(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        checkRecords(d.data, d.states);
        if (round % 100 == 0) load(bytes);
    }
    // Forty bytes more than a real file, so the length is wrong as well as the contents.
    std::string noiseOnly(1852 + 40, '\0');
    for (char& ch : noiseOnly) ch = static_cast<char>(noise.GetRandom(256u));
    load(noiseOnly);
}

}  // namespace
