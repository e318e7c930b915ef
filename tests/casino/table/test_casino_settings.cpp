/*
 * Checks the block of casino settings each player carries: what a new one holds, how it survives
 * the player file, and what is read when its bytes are damaged. A test starts from a seated
 * player, calls InitProductSpecificSettings to fill the block, and then reads it through
 * CasinoSettings or straight from its bytes. The file tests save to user0.log, alter the bytes on
 * disk and load them into another player. Pending notices and log sinks outlive a player, so the
 * tests that use them clear them on both sides of their work.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <regex>

#include "CasinoTestSupport.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSRandom.h"
#include "platform/base/PlatformLog.h"
#include "shell/profile/ProfileNotices.h"
#include "support/temp_dir.h"

namespace {

class CasinoSettingsTest : public CasinoFixture {};

// The block read back byte by byte, independently of CasinoSettings.
TEST_F(CasinoSettingsTest, NewBlockHasItsValuesAtTheirOffsets) {
    // The bank starts at nothing here and is set to $1,234.56 after the block is made, so the
    // first eight bytes must show the later value and not the opening $5,000.
    CasinoPlayer& p = Human(0, M(0));
    p.InitProductSpecificSettings();
    p.SetBank(M(1234, 56));
    p.SetCreditLevel(3);
    ASSERT_EQ(p.GetProductSpecificSettingsSize(), 31048);
    const uint8_t* b = reinterpret_cast<const uint8_t*>(p.GetProductSpecificSettings());

    EXPECT_EQ(BigI32(b + 0), 1234);
    EXPECT_EQ(BigI32(b + 4), 56);
    EXPECT_EQ(BigI32(b + 8), 0);
    EXPECT_EQ(BigI32(b + 12), 0);
    // Built from a bare pointer, so the string ends at the first zero byte. The pattern is 22
    // characters long (four groups of four and three double spaces), which puts the terminator at
    // 16 + 22.
    const std::string card(reinterpret_cast<const char*>(b + 16));
    EXPECT_TRUE(std::regex_match(card, std::regex("7777  [0-9]{4}  [0-9]{4}  [0-9]{4}"))) << card;
    EXPECT_EQ(b[16 + 22], 0);
    EXPECT_EQ(BigI32(b + 40), 1);  // chip totals shown
    EXPECT_EQ(BigI32(b + 44), 0);  // no loan
    EXPECT_EQ(b[48], 3);
    // The level takes one byte; the three after it fill up the word and must be zero. Or-ing them
    // lets one check cover all three.
    EXPECT_EQ(b[49] | b[50] | b[51], 0);
    EXPECT_EQ(BigI32(b + 52), 0);
    EXPECT_EQ(BigI32(b + 56), 1);
    // Two runs of 22 four-byte flags: tutorials from 60 to 147, practice from 148 to 235. Every
    // tutorial starts on but number 14, and every practice flag starts off.
    for (int g = 0; g < 22; ++g) {
        EXPECT_EQ(BigI32(b + 60 + 4 * g), g == 14 ? 0 : 1) << "tutorial " << g;
        EXPECT_EQ(BigI32(b + 148 + 4 * g), 0) << "practice " << g;
    }
    EXPECT_EQ(BigI32(b + 236), 1);
    EXPECT_EQ(b[240], 2);
    // A hundred keno tickets of 36 bytes each run from 244 to 3843: 32 single bytes, then a
    // big-endian number that starts at -1000. The 255 in the first byte marks a ticket not in use.
    for (int t = 0; t < 100; ++t) {
        const uint8_t* k = b + 244 + 36 * t;
        EXPECT_EQ(k[0], 255);
        EXPECT_EQ(k[1], 1);
        EXPECT_EQ(k[2], 1);
        for (int i = 3; i < 32; ++i) ASSERT_EQ(k[i], 0) << "ticket " << t << " byte " << i;
        EXPECT_EQ(BigI32(k + 32), -1000);
    }
    // Everything after the last ticket (244 + 36 * 100 = 3844) up to the end of the block starts
    // as zero. ASSERT stops at the first wrong byte rather than reporting thousands.
    for (size_t i = 3844; i < 31048; ++i) ASSERT_EQ(b[i], 0) << i;
}

TEST_F(CasinoSettingsTest, CardNumbersFollowTheRandomSource) {
    CasinoPlayer& a = Human(0, M(0));
    TheRandomGenerator().Seed(5);
    a.InitProductSpecificSettings();
    const std::string first = a.GetCasinoSettings().GetCardNumber();
    // The same seed has to be set again just before the second block is made, since making the
    // first one drew from the generator. Equal numbers then show that the card comes from that
    // source alone.
    TheRandomGenerator().Seed(5);
    a.InitProductSpecificSettings();
    EXPECT_EQ(a.GetCasinoSettings().GetCardNumber(), first);
    EXPECT_EQ(a.GetBank(), M(5000));
}

TEST_F(CasinoSettingsTest, RoomGivesTheStartingBankInAGameRoomWithoutTheLoginDialog) {
    // The room's own $25,000 is given only while no login dialog is open. Opening the dialog
    // brings back the usual $5,000, though the other two flags still stand.
    seam.inGameRoom = true;
    seam.giveInitialBank = true;
    seam.initialBank = M(25000);
    CasinoPlayer& ai = Seat(1, PLAYER_AI, "Vic", M(0));
    ai.InitProductSpecificSettings();
    EXPECT_EQ(ai.GetBank(), M(25000));
    seam.loginDialogOpen = true;
    ai.InitProductSpecificSettings();
    EXPECT_EQ(ai.GetBank(), M(5000));
}

TEST_F(CasinoSettingsTest, PlayerFileRoundTrip) {
    CasinoPlayer& p = Human(0, M(0));
    p.InitProductSpecificSettings();
    p.SetBank(M(777, 7));
    // Each change goes against the fresh value: tutorial 2 starts on, practice 20 starts off and
    // ticket 5 starts with 255. A load that merely made a new block would therefore fail.
    p.SetTutorialMode(false, 2);
    p.SetPracticeMode(true, 20);
    p.GetCasinoSettings().KenoTicket(5)[0] = 3;
    p.GetCasinoSettings().PokerTournamentSettings()[100] = 42;
    ASSERT_TRUE(p.SaveSettingsToFile());

    CasinoPlayer q;
    ASSERT_TRUE(q.LoadSettingsFromFile("user0.log"));
    EXPECT_EQ(q.GetBank(), M(777, 7));
    EXPECT_FALSE(q.WantsTutorialMode(2));
    EXPECT_TRUE(q.WantsPracticeMode(20));
    EXPECT_TRUE(q.GetCasinoSettings().IsKenoTicketInUse(5));
    // Compares all 31,048 bytes, which also covers the poker tournament byte that has no check of
    // its own above.
    EXPECT_EQ(0, std::memcmp(p.GetProductSpecificSettings(), q.GetProductSpecificSettings(), kCasinoSettingsSize));
}

TEST_F(CasinoSettingsTest, TutorialFlagsOfTheVideoSlotsAreTheReelSlots) {
    CasinoPlayer& p = Human(0, M(0));
    p.InitProductSpecificSettings();
    p.SetTutorialMode(true, 20);
    // Flag 14 is off in a new block, so finding it on shows that setting room 20 wrote there. Room
    // 19 reads the same flag.
    EXPECT_TRUE(p.WantsTutorialMode(14));
    EXPECT_TRUE(p.WantsTutorialMode(19));
    product.currentRoom = seam.currentRoom = 21;
    // Room -1 stands for the current room, here 21, which shares flag 14 too. Rooms 18 and 22 on
    // either side keep their own numbers.
    p.SetTutorialMode(false, -1);
    EXPECT_FALSE(p.WantsTutorialMode(14));
    EXPECT_EQ(TranslateRoomNumber(18), 18);
    EXPECT_EQ(TranslateRoomNumber(22), 22);
}

// Damaged values from a file: the level, the card number and the keno
// interval are read within their ranges.
TEST_F(CasinoSettingsTest, ValuesFromAFileAreRangeChecked) {
    std::vector<uint8_t> block(kCasinoSettingsSize, 0);
    CasinoSettings s(block.data());
    // Levels 0 to 6 are kept and anything above reads as 0. 128 and 255 are in the list because
    // they would turn negative in a signed byte.
    struct Case { uint8_t stored; int level; } levels[] = {{0, 0}, {6, 6}, {7, 0}, {100, 0}, {255, 0}, {128, 0}};
    for (Case c : levels) {
        block[48] = c.stored;
        EXPECT_EQ(s.GetCreditLevel(), c.level) << int(c.stored);
    }
    // Fills the whole 24-byte card field, leaving no terminator. The reader must stop by itself
    // after 23 characters and not run on into the field at 40.
    std::memset(block.data() + 16, 'A', 24);
    block[40] = 'B';  // the next field holds no terminator either
    EXPECT_EQ(s.GetCardNumber(), std::string(23, 'A'));
    // Stored as 251, but the interval is read as a signed byte, so it counts as -5 and is raised
    // to 0.
    block[240] = static_cast<uint8_t>(-5);
    EXPECT_EQ(s.GetKenoTimeInterval(), 0);
    block[240] = 30;
    EXPECT_EQ(s.GetKenoTimeInterval(), 30);

    // Settings with no block behind them: reads give zero, an empty string or null, and writes are
    // dropped. Callers of KenoTicket must be ready for the null.
    CasinoSettings none;
    EXPECT_EQ(none.GetBank(), M(0));
    none.SetBank(M(5));  // nothing to write to
    EXPECT_EQ(none.GetCardNumber(), "");
    EXPECT_EQ(none.KenoTicket(0), nullptr);
}

// Money read from a profile is put in range, logged and told once: the
// bank and what a tournament set aside are never negative, never hold cents
// past 99 and never more than the bank's ceiling; a good amount stays as it
// is, unsaid.
TEST_F(CasinoSettingsTest, MoneyFromAFileIsRangeCheckedLoggedAndToldOnce) {
    struct Case {
        const char* what;
        size_t at;  // the dollars' offset in the block
        Money stored;
        Money read;
    } cases[] = {
        {"bank, good", 0, M(5000, 50), M(5000, 50)},
        {"bank, 150 cents", 0, Money{0, 150}, M(0)},
        {"bank, cents past 99 on dollars", 0, Money{5000, 150}, M(5000)},
        {"bank, negative", 0, Money{-5, 0}, M(0)},
        {"bank, one cent below nothing", 0, Money{0, -1}, M(0)},
        // Cents a bank cannot have are dropped; the dollars stay.
        {"bank, negative cents", 0, Money{7, -1}, M(7)},
        {"bank, a hundred dollars less a cent", 0, Money{100, -1}, M(100)},
        {"bank, negative cents on negative dollars", 0, Money{-100, -1}, M(0)},
        {"bank, at the ceiling", 0, Money{1000000000, 0}, Money{1000000000, 0}},
        {"bank, past the ceiling", 0, Money{1000000000, 1}, Money{1000000000, 0}},
        {"bank, two billion", 0, Money{2000000000, 0}, Money{1000000000, 0}},
        {"set aside, negative", 8, Money{-20, 0}, M(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Notices are kept outside the players, so without this the count at the end of a case
        // would include those of the cases before it.
        ResetProfileNoticesForTests();
        CasinoPlayer& p = Human(0, M(0));
        p.InitProductSpecificSettings();
        ASSERT_TRUE(p.SaveSettingsToFile());
        std::string bytes = ReadTestFile("user0.log");
        auto put = [&](size_t at, int32_t v) {
            // Writes the value high byte first at its place in the file, where the block begins
            // after 4 + 2448 + 4 = 2456 bytes. 5000 is 0x1388 and goes in as 00 00 13 88.
            for (int i = 0; i < 4; ++i)
                bytes[4 + 2448 + 4 + at + static_cast<size_t>(i)] =
                    static_cast<char>(static_cast<uint32_t>(v) >> (24 - 8 * i));
        };
        put(c.at, c.stored.dollars);
        put(c.at + 4, c.stored.cents);
        WriteTestFile("user0.log", bytes);
        std::string logged;
        SetDebugStringSink([&](const char* line) {
            if (std::strstr(line, "out of range")) logged += line;
        });
        // Read twice, as the sign-in's list and the sign-in itself do.
        CasinoPlayer q, r;
        const bool loaded = q.LoadSettingsFromFile("user0.log", PlayerLoadMode::InMemoryOnly) &&
                            r.LoadSettingsFromFile("user0.log", PlayerLoadMode::InMemoryOnly);
        // The sink holds a reference to the local string, so it must be taken off before the
        // ASSERT below can leave the test.
        SetDebugStringSink(nullptr);
        ASSERT_TRUE(loaded);
        CasinoSettings block = OwnCasinoBlock(q);
        const Money read = c.at == 0 ? block.GetBank() : block.GetSwissBankAccount();
        EXPECT_EQ(read.dollars, c.read.dollars);
        EXPECT_EQ(read.cents, c.read.cents);
        // The good amount and the one exactly at the ceiling come back as stored, and for them
        // there must be neither a log line nor a notice.
        const bool changed = c.stored.dollars != c.read.dollars || c.stored.cents != c.read.cents;
        if (!changed) {
            EXPECT_EQ(logged, "");
            EXPECT_TRUE(PendingProfileNotices().empty());
            continue;
        }
        // One line with what was stored and what it is read as.
        EXPECT_NE(logged.find("user0.log"), std::string::npos) << logged;
        EXPECT_NE(logged.find(std::to_string(c.stored.dollars) + " dollars and " + std::to_string(c.stored.cents) +
                              " cents"),
                  std::string::npos)
            << logged;
        // First and last occurrence at the same place means that the two loads logged one line
        // between them.
        EXPECT_EQ(logged.find("out of range"), logged.rfind("out of range")) << logged;
        char shown[24];
        MoneyToString(c.read, shown, true, true, false);
        EXPECT_NE(logged.find(std::string("read as ") + shown), std::string::npos) << logged;
        EXPECT_EQ(PendingProfileNotices().size(), 1u);
    }
    ResetProfileNoticesForTests();
}

// A profile cut short inside its casino block signs in with a fresh bank,
// and the player is told so, once; a mere look at the file (the sign-in's
// list, a search) says nothing.
TEST_F(CasinoSettingsTest, ABankThatCannotBeReadStartsAfreshAndIsTold) {
    CasinoPlayer& p = Human(0, M(0));
    p.InitProductSpecificSettings();
    p.SetBank(M(77777));
    ASSERT_TRUE(p.SaveSettingsToFile());
    const std::string whole = ReadTestFile("user0.log");
    // Ten bytes of the block are left, which hold the whole bank and half of the next dollar
    // field. The $77,777 is still there to read, yet a cut block counts as unreadable and the bank
    // starts at $5,000.
    WriteTestFile("user0.log", whole.substr(0, 4 + 2448 + 4 + 10));
    ResetProfileNoticesForTests();
    std::vector<std::string> logged;
    SetPlatformLogSink([&logged](const char* line) { logged.emplace_back(line); });
    CasinoPlayer look;
    ASSERT_TRUE(look.LoadSettingsFromFile("user0.log", PlayerLoadMode::InMemoryOnly));
    EXPECT_TRUE(PendingProfileNotices().empty());
    // Signs in twice on the same file, so that the single notice and the single log line checked
    // below prove the second time stays silent.
    for (int signIn = 0; signIn < 2; ++signIn) {
        CasinoPlayer seated;
        ASSERT_TRUE(seated.LoadSettingsFromFile("user0.log"));
        EXPECT_EQ(OwnCasinoBlock(seated).GetBank(), M(5000));
    }
    SetPlatformLogSink(nullptr);
    EXPECT_EQ(PendingProfileNotices().size(), 1u);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("user0.log"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("bank could not be read; it starts afresh at $5,000.00"), std::string::npos) << logged[0];
    ResetProfileNoticesForTests();
}

// A loaded profile whose level byte is damaged is never taken for a
// billionaire.
TEST_F(CasinoSettingsTest, DamagedLevelDoesNotResetTheBank) {
    CasinoPlayer& p = Human(0, M(20000));
    // 77 is above the top level of 6. After the dollar is added the level is worked out afresh as
    // 1, and no reset is called for.
    p.GetCasinoSettings().SetCreditLevel(77);
    p.AddToBank(M(1));
    EXPECT_EQ(p.GetBank(), M(20001));
    EXPECT_EQ(p.GetCreditLevel(), 1);
    EXPECT_TRUE(seam.resets.empty());
}

// Random contents of the casino block load without a crash, and the money
// rules then run on what was read (truncations: test_casino_block_truncation).
TEST_F(CasinoSettingsTest, RandomBlocksLoadSafely) {
    CasinoPlayer& p = Human(0, M(3000));
    p.InitProductSpecificSettings();
    ASSERT_TRUE(p.SaveSettingsToFile());
    const std::string whole = ReadTestFile("user0.log");
    const size_t productStart = 4 + 2448 + 4;
    OSRandom noise(99);
    auto exercise = [&](const std::string& bytes) {
        WriteTestFile("damaged.log", bytes);
        TestCasinoPlayer q;
        // A refused load is a fair outcome for random bytes. The test has no expectations on
        // values; it passes if each round gets through the calls below.
        if (!q.LoadSettingsFromFile("damaged.log", PlayerLoadMode::InMemoryOnly)) return;
        q.SetFileName("");  // nothing written back
        q.GetBank();
        q.GetCasinoSettings().GetCardNumber();
        q.GetCasinoSettings().GetKenoTimeInterval();
        q.CanTakeOutALoan();
        q.IsOverCreditLimit();
        q.AddToBank(M(10));
    };
    for (int round = 0; round < 60; ++round) {
        std::string bytes = whole;
        // 300 bytes reach past the money, card number, flags, level and keno interval, over the
        // first ticket (244 to 279) and into the second.
        for (size_t i = productStart; i < productStart + 300; ++i) bytes[i] = static_cast<char>(noise.GetRandom(256u));
        exercise(bytes);
    }
}

}  // namespace
