// The ".pok"/".bak" pair: which file a load takes, what it does with a file
// that does not count (kept once as ".bad", never overwritten unkept), the
// player file's copy when neither counts, and saves that stop short.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/base/AtomicFile.h"
#include "platform/base/Paths.h"
#include "poker/tournament/PokerTournamentFiles.h"
#include "poker/tournament/PokerTournamentHistory.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace tourneyhistoryfiles {

using Bytes = std::vector<uint8_t>;
using Source = PokerTournamentHistorySource;
using State = PokerTournamentFileState;

// Writes v at byte offset at, highest byte first, the byte order of the history files: 333 is
// 0x14D and becomes 00 00 01 4D. The unsigned cast keeps the shifts well defined for a negative v.
// Nothing is bounds-checked, so at + 4 must not pass the end of b.
void PutBE32(Bytes& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(uint32_t(v) >> (24 - 8 * i));
}

// A sound history whose record 0 says where it came from in its prize money.
Bytes History(int32_t mark, bool open = false) {
    // The vector starts as zeros, which is not a valid history; MakeNewPokerTournamentHistory must
    // fill it before the single words are set.
    Bytes b(kPokerTournamentHistorySize);
    MakeNewPokerTournamentHistory(b.data());
    PutBE32(b, 0, open ? 1 : 0);
    // Records follow the 4-byte session word, and prize money lies 1036 bytes into a record, so
    // record 0 holds it at byte 1040, where Mark reads it back.
    PutBE32(b, 4 + 1036, mark);
    return b;
}

// Each byte is widened to unsigned before its shift, because a plain promotion to int could
// overflow at << 24. The block must be at least 1044 bytes long, which Garbage files are not.
int32_t Mark(const Bytes& b) {
    return static_cast<int32_t>(uint32_t(b[1040]) << 24 | uint32_t(b[1041]) << 16 | uint32_t(b[1042]) << 8 |
                                uint32_t(b[1043]));
}

// The string is built from the iterator range, so the many zero bytes of a history do not cut the
// file short.
void Write(const std::string& name, const Bytes& b) {
    WriteTestFile(name, std::string(b.begin(), b.end()));
}

Bytes Read(const std::string& name) {
    const std::string s = ReadTestFile(name);
    return Bytes(s.begin(), s.end());
}

// The kinds of file a case puts on disk.
enum class Disk { None, Closed, Open, Short, Long, BadOpenWord, BadGameWord, Garbage };

// Starts from a sound history and spoils it in exactly one way, so a failing row points to one
// check. None falls through to a closed history, so callers test for None before they write.
Bytes FileOf(Disk kind, int32_t mark) {
    Bytes b = History(mark, kind == Disk::Open);
    switch (kind) {
        case Disk::Short: b.resize(b.size() - 4); break;
        case Disk::Long: b.push_back(0); break;
        case Disk::BadOpenWord: PutBE32(b, 0, 7); break;
        // Records are 1700 bytes long and begin with their game word, so this sets record 9's to
        // 5. The other bytes stay sound, and only a check of each record's word can find it.
        case Disk::BadGameWord: PutBE32(b, 4 + 1700 * 9, 5); break;
        case Disk::Garbage: b.assign(100, 0xFF); break;
        default: break;
    }
    return b;
}

// An open file is undamaged and counts, even where a load prefers the backup to it. Such a file
// must not be kept as ".bad".
bool Counts(Disk kind) { return kind == Disk::Closed || kind == Disk::Open; }

TEST(PokerTournamentHistoryFiles, EachLoadCaseTakesTheRightCopy) {
    // Three different marks let the bytes themselves show which copy was loaded, apart from the
    // source that the result reports.
    constexpr int32_t kPok = 111, kBak = 222, kPlayer = 333;
    struct Case {
        Disk pok, bak;
        // True hands the load an all-zero block, which is the difference between the Settings and
        // New rows.
        bool playerCopyEmpty;
        Source source;
        int32_t mark;  // 0: a new history
    };
    // An open ".pok" loses only to a backup that counts; with none, or a garbage one, it is still
    // taken. The reverse does not hold: an open backup is taken when ".pok" is damaged.
    const Case cases[] = {
        {Disk::Closed, Disk::Closed, false, Source::Pok, kPok},
        {Disk::Closed, Disk::None, false, Source::Pok, kPok},
        {Disk::Open, Disk::Closed, false, Source::Bak, kBak},  // the program ended in a session
        {Disk::Open, Disk::None, false, Source::Pok, kPok},
        {Disk::Open, Disk::Garbage, false, Source::Pok, kPok},
        {Disk::None, Disk::Closed, false, Source::Bak, kBak},
        {Disk::Short, Disk::Closed, false, Source::Bak, kBak},
        {Disk::Long, Disk::Closed, false, Source::Bak, kBak},
        {Disk::BadOpenWord, Disk::Closed, false, Source::Bak, kBak},
        {Disk::BadGameWord, Disk::Open, false, Source::Bak, kBak},
        {Disk::None, Disk::None, false, Source::Settings, kPlayer},
        {Disk::Garbage, Disk::Short, false, Source::Settings, kPlayer},
        {Disk::None, Disk::None, true, Source::New, 0},
        {Disk::BadGameWord, Disk::BadOpenWord, true, Source::New, 0},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(row++);
        // A new folder for each row, since a ".bad" left by an earlier row would change the name
        // under which the next damaged file is kept.
        TempDir dir;
        if (c.pok != Disk::None) Write("user3.pok", FileOf(c.pok, kPok));
        if (c.bak != Disk::None) Write("user3.bak", FileOf(c.bak, kBak));
        // Read before the load, because the load itself may replace both files.
        const Bytes pokBefore = c.pok != Disk::None ? Read("user3.pok") : Bytes();
        const Bytes bakBefore = c.bak != Disk::None ? Read("user3.bak") : Bytes();
        // The block goes both ways: it enters as the player file's copy and leaves as the history
        // that was loaded.
        Bytes block = c.playerCopyEmpty ? Bytes(kPokerTournamentHistorySize) : History(kPlayer);

        const PokerTournamentLoadResult result = LoadPokerTournamentHistoryFiles("user3.log", block.data());

        EXPECT_EQ(result.source, c.source);
        EXPECT_TRUE(result.saved);
        EXPECT_EQ(Mark(block), c.mark);
        EXPECT_TRUE(IsSoundPokerTournamentHistory(block.data(), block.size()));
        PokerTournamentHistory view(block.data(), true);
        // A zeroed block would give 0 here, while -1 means no game in progress, so this tells a
        // properly made new history from zeros. The view is of the no-limit half, whose records
        // start at 8, so tournament 7 is record 15.
        EXPECT_EQ(view.GetGameInProgress(7), -1);
        // A file that did not count is kept once, as it was.
        if (c.pok != Disk::None && !Counts(c.pok)) {
            EXPECT_EQ(Read("user3.pok.bad"), pokBefore);
        }
        if (c.bak != Disk::None && !Counts(c.bak)) {
            EXPECT_EQ(Read("user3.bak.bad"), bakBefore);
        }
        EXPECT_EQ(TestFileExists("user3.pok.bad"), c.pok != Disk::None && !Counts(c.pok));
        // Both files end up holding the history, or were left as they counted.
        const bool bothCounted = Counts(c.pok) && Counts(c.bak);
        // A pair that both count is left byte for byte, even when an open ".pok" lost to its
        // backup. In the other rows the load writes the block to both files, so a missing or
        // damaged one is restored at once.
        if (!bothCounted) {
            EXPECT_EQ(Read("user3.pok"), block);
            EXPECT_EQ(Read("user3.bak"), block);
        } else {
            EXPECT_EQ(Read("user3.pok"), pokBefore);
            EXPECT_EQ(Read("user3.bak"), bakBefore);
        }
    }
}

// The rule alone, without a disk. The arguments are the state of ".pok", whether its session is
// open, and the state of ".bak". Settings is the answer whenever neither file counts; turning an
// empty player copy into a new history is left to the load.
TEST(PokerTournamentHistoryFiles, TheChoiceBetweenTheFiles) {
    EXPECT_EQ(ChoosePokerTournamentHistory(State::Good, false, State::Good), Source::Pok);
    EXPECT_EQ(ChoosePokerTournamentHistory(State::Good, true, State::Good), Source::Bak);
    EXPECT_EQ(ChoosePokerTournamentHistory(State::Good, true, State::Damaged), Source::Pok);
    EXPECT_EQ(ChoosePokerTournamentHistory(State::Damaged, false, State::Good), Source::Bak);
    EXPECT_EQ(ChoosePokerTournamentHistory(State::Missing, false, State::Missing), Source::Settings);
}

TEST(PokerTournamentHistoryFiles, APlayerCopyWithWordsOutOfRangeIsMendedNotTrusted) {
    TempDir dir;
    Bytes block = History(333);
    PutBE32(block, 0, 9);
    // Record 4's game word. Together with the session word of 9 it gives the load one bad word of
    // each kind.
    PutBE32(block, 4 + 1700 * 4, 77);
    LogCapture log;
    const PokerTournamentLoadResult result = LoadPokerTournamentHistoryFiles("user3.log", block.data());
    EXPECT_EQ(result.source, Source::Settings);
    // The prize money survives, so only the bad words were mended and the rest of the player's
    // copy was kept.
    EXPECT_EQ(Mark(block), 333);
    EXPECT_TRUE(IsSoundPokerTournamentHistory(block.data(), block.size()));
    EXPECT_NE(log.text.find("mended"), std::string::npos);
}

TEST(PokerTournamentHistoryFiles, SavingWritesBothFilesAndAnEmptyBlockBecomesANewHistory) {
    TempDir dir;
    // All zeros, the state of a block that has never held a history.
    Bytes block(kPokerTournamentHistorySize);
    ASSERT_TRUE(SavePokerTournamentHistoryFiles("user3.log", block.data()));
    for (const char* name : {"user3.pok", "user3.bak"}) {
        const Bytes file = Read(name);
        // An ASSERT, because decoding a shorter buffer would read past its end.
        ASSERT_EQ(file.size(), kPokerTournamentHistorySize) << name;
        PokerTournamentSaveData data;
        DecodePokerTournamentSaveData(file.data(), data);
        EXPECT_EQ(data.sessionOpen, 0);
        for (const PokerTournamentDetails& record : data.records) EXPECT_EQ(record.gameInProgress, -1);
    }
    // The file equals the block after the save, so the new history was made in the caller's memory
    // too, not just on disk.
    EXPECT_EQ(Read("user3.pok"), block);
}

TEST(PokerTournamentHistoryFiles, ADamagedFileIsKeptOnceBeforeASaveReplacesIt) {
    TempDir dir;
    const Bytes damaged = FileOf(Disk::Short, 5);
    Write("user3.pok", damaged);
    Write("user3.bak", FileOf(Disk::Garbage, 0));
    Bytes block = History(42);
    // No load comes first: the save itself looks at what it is about to replace and keeps a
    // damaged file before writing.
    ASSERT_TRUE(SavePokerTournamentHistoryFiles("user3.log", block.data()));
    EXPECT_EQ(Read("user3.pok.bad"), damaged);
    EXPECT_EQ(Read("user3.bak.bad"), FileOf(Disk::Garbage, 0));
    EXPECT_EQ(Read("user3.pok"), block);

    // Later damage does not replace the first copy: it goes beside it, and
    // the load that finds it names the copy it made.
    Write("user3.pok", FileOf(Disk::Long, 6));
    // ".bad" is taken by now, so this copy becomes ".bad.2", and the next damage below becomes
    // ".bad.3".
    ASSERT_TRUE(SavePokerTournamentHistoryFiles("user3.log", block.data()));
    EXPECT_EQ(Read("user3.pok.bad"), damaged);
    EXPECT_EQ(Read("user3.pok.bad.2"), FileOf(Disk::Long, 6));
    Write("user3.pok", FileOf(Disk::Garbage, 0));
    // Static, so that the lambda can reach it without a capture. It therefore outlives the test
    // and is cleared before use.
    static std::string keptAs;
    keptAs.clear();
    PokerTournamentFileNotices notices;
    notices.replaced = [](const std::string&, const std::string&, const std::string& copy) { keptAs = copy; };
    SetPokerTournamentFileNotices(notices);
    LoadPokerTournamentHistoryFiles("user3.log", block.data());
    // The notices are shared by the whole program; left set, they would go on writing to keptAs in
    // later tests.
    SetPokerTournamentFileNotices({});
    EXPECT_EQ(keptAs, "user3.pok.bad.3");
    EXPECT_EQ(Read("user3.pok.bad.3"), FileOf(Disk::Garbage, 0));
}

TEST(PokerTournamentHistoryFiles, ACrashBeforeTheRenameKeepsBothFiles) {
    TempDir dir;
    const Bytes old = History(1);
    Write("user3.pok", old);
    Write("user3.bak", old);
    Bytes block = History(2);
    SetAtomicWriteCrashBeforeRenameForTests(true);
    const bool saved = SavePokerTournamentHistoryFiles("user3.log", block.data());
    // Cleared before the first check, so that a failing one cannot leave later saves in this
    // process stopping short.
    SetAtomicWriteCrashBeforeRenameForTests(false);
    EXPECT_FALSE(saved);
    EXPECT_EQ(Read("user3.pok"), old);
    EXPECT_EQ(Read("user3.bak"), old);
    // The next load still finds a sound history.
    Bytes loaded = History(3);
    // The block went in marked 3 and the save tried to write 2, so a mark of 1 can only have come
    // from the old files.
    EXPECT_EQ(LoadPokerTournamentHistoryFiles("user3.log", loaded.data()).source, Source::Pok);
    EXPECT_EQ(Mark(loaded), 1);
}

TEST(PokerTournamentHistoryFiles, AFolderInAFilesPlaceIsLeftAloneAndTheOtherFileStillWritten) {
    TempDir dir;
    // A folder where ".pok" should be: it cannot be read, so it is left
    // alone (no empty copy of it made), and the other file is still written.
    ASSERT_TRUE(CreatePathIfNeeded("user3.pok"));
    Bytes block = History(9);
    LogCapture log;
    // The result speaks for both files: false as soon as one is not written, although the backup
    // was.
    EXPECT_FALSE(SavePokerTournamentHistoryFiles("user3.log", block.data()));
    EXPECT_EQ(Read("user3.bak"), block);
    EXPECT_NE(log.text.find("user3.pok is left as it is"), std::string::npos);
    EXPECT_FALSE(TestFileExists("user3.pok.bad"));
}

// A link to nothing where ".pok" should be is something there that cannot be
// read, as a folder is: told, and left a link.
TEST(PokerTournamentHistoryFiles, ALinkToNothingInAFilesPlaceIsToldAndLeftAlone) {
    TempDir dir;
    // The folder "gone" does not exist, so opening the link fails just as for an absent file,
    // while the name itself is taken.
    ASSERT_EQ(::symlink("gone/user3.pok", "user3.pok"), 0);
    Write("user3.bak", History(4));
    static std::string told;
    told.clear();
    PokerTournamentFileNotices notices;
    notices.unreadable = [](const std::string& name) { told = name; };
    SetPokerTournamentFileNotices(notices);
    Bytes bytes;
    // Unreadable and not Missing: a missing file is one that a save may create, and doing that
    // here would lose the link.
    EXPECT_EQ(ReadPokerTournamentFile("user3.pok", bytes), State::Unreadable);
    Bytes block = History(9);
    LoadPokerTournamentHistoryFiles("user3.log", block.data());
    EXPECT_FALSE(SavePokerTournamentHistoryFiles("user3.log", block.data()));
    SetPokerTournamentFileNotices({});
    EXPECT_EQ(told, "user3.pok");
    char target[64] = {};
    // readlink adds no terminator, so the buffer is zeroed and its last byte held back.
    ASSERT_GT(::readlink("user3.pok", target, sizeof target - 1), 0);
    EXPECT_STREQ(target, "gone/user3.pok");
    EXPECT_FALSE(TestFileExists("gone/user3.pok"));
}

TEST(PokerTournamentHistoryFiles, ABadPlayerFileNameTouchesNoFile) {
    TempDir dir;
    Bytes block = History(9);
    // The element type is spelled out because it cannot be deduced from string literals mixed with
    // nullptr.
    for (const char* name : std::initializer_list<const char*>{"", "../user3.log", "sub/user3.log", "..", nullptr}) {
        EXPECT_FALSE(SavePokerTournamentHistoryFiles(name, block.data()));
        EXPECT_FALSE(LoadPokerTournamentHistoryFiles(name, block.data()).saved);
    }
    // The refused loads left the block alone as well: no new history was put in its place.
    EXPECT_EQ(Mark(block), 9);
    // The name an empty player file name would give if only the ending were swapped.
    EXPECT_FALSE(TestFileExists(".pok"));
}

}  // namespace tourneyhistoryfiles
