// Saved games: the file's layout, the next free name, the restore list,
// restores that are refused (and keep their file), deleted players and the
// save and restore dialog.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <ctime>

#include <cstring>
#include <fstream>

#include "engine/controls/zebEditBox.h"
#include "engine/text/zebStrings.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/ByteReader.h"
#include "shell/Player.h"
#include "shell/saves/GameSaver.h"
#include "shell/saves/SaveRestoreDialog.h"
#include "shell/shell_harness.h"
#include "shell/test_save_files.h"
#include "support/golden_image.h"

namespace {

using namespace testproduct;




// The party table with the host from "user3.log" and three computer seats;
// the room stores four bytes.
struct SaveTable {
    // The harness owns the session, and the constructor sets `table` to the harness's current
    // room. The pointer is therefore good only while that room is the current one.
    ShellHarness h{HarnessOptions{kSkipIntro}};
    PlaceholderTableRoom* table = nullptr;

    // The profile has to be on disk before the host can load it, and the room has to be entered
    // before there is a table to cast. The four letters in `savedData` are easy to find again at
    // the very end of a saved file.
    explicit SaveTable(int game = kPartyGame) {
        StoreShadowProfile("user3.log", "Host", 2);
        EXPECT_TRUE(h.Shell().GetHost()->LoadSettingsFromFile("user3.log"));
        h.EnterRoom(game);
        table = dynamic_cast<PlaceholderTableRoom*>(h.CurrentRoom());
        table->saves = true;
        table->savedData = {'R', 'O', 'O', 'M'};
    }
    GameSaver& Saver() { return h.Shell().GetGameSaver(); }
    // The empty path lets the saver choose the next free name, and the thumbnail is filled with 7s
    // so its edges can be found in the file. The returned path is the highest number present,
    // which is the new file only if no gap was filled: with 0 and 2 on disk the game goes to
    // party1.sav, but party2.sav is returned.
    std::string Save(const char* title) {
        EXPECT_TRUE(Saver().Save("", title, std::vector<uint8_t>(kSnapshotBytes, 7)));
        return LastPath();
    }
    // All hundred numbers are tried without stopping at a gap, and the last hit wins. With nothing
    // saved the result is empty, which one dialog case uses to show that no file was written.
    std::string LastPath() {
        std::string last;
        for (int n = 0; n < 100; ++n)
            if (Exists("user3/party" + std::to_string(n) + ".sav")) last = "user3/party" + std::to_string(n) + ".sav";
        return last;
    }
    // The texts come in the order of the harness's list, so comparing the whole vector checks both
    // the messages and how many boxes were shown.
    std::vector<std::string> BoxTexts() {
        std::vector<std::string> out;
        for (const ShownBox& b : h.Boxes()) out.push_back(b.text);
        return out;
    }
};

}  // namespace

// The offsets are written out as numbers here instead of going through the saver's own reader, so
// a change to the layout fails even if writing and reading change together. The order is header,
// eight seats of 76 bytes, host block and room data, each of the last two behind its own size
// word.
TEST(SavedGameFile, AnIndependentReadingOfTheLayout) {
    SaveTable t;
    const std::string path = t.Save("Friday Night");
    EXPECT_EQ(path, "user3/party0.sav");
    const std::vector<uint8_t> bytes = ReadAll(path);
    const size_t seats = kSaveHeaderSize;
    const int hostSize = t.h.Shell().GetSizeOfGameSettings(kPartyGame);
    // The eight seats take 608 bytes. The first 4 is the host block's size word, the second the
    // room data's size word, and the last the four letters of "ROOM".
    ASSERT_EQ(bytes.size(), seats + 76 * 8 + 4 + static_cast<size_t>(hostSize) + 4 + 4);
    EXPECT_EQ(bytes[0], kPartyGame);
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[1]), "Friday Night");
    EXPECT_EQ(bytes[22], 7);                    // the thumbnail's first byte
    EXPECT_EQ(bytes[seats - 1], 7);             // and its last
    EXPECT_EQ(bytes[seats], PLAYER_HUMAN_SHADOW);  // seat 0: the host
    // The type's value sits in the first of its four bytes and the rest are zero, whereas the
    // computer character's id right behind it is read as big-endian.
    EXPECT_EQ(bytes[seats + 1] | bytes[seats + 2] | bytes[seats + 3], 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[seats + 8]), "Host");
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[seats + 60]), "user3.log");
    EXPECT_EQ(bytes[seats + 76], PLAYER_AI);  // seat 1: a computer character
    ByteReader ai(&bytes[seats + 76 + 4], 4, ByteOrder::Big);
    EXPECT_EQ(ai.I32(), t.h.Shell().GetPlayer(1)->GetAIID());
    // Four seats are taken, the host's and three computer characters', so seats 4 to 7 must hold
    // nothing left over from memory.
    for (size_t i = seats + 76 * 4; i < seats + 76 * 8; ++i) ASSERT_EQ(bytes[i], 0) << "empty seats are all zero";
    ByteReader tail(&bytes[seats + 76 * 8], bytes.size() - seats - 76 * 8, ByteOrder::Big);
    EXPECT_EQ(tail.U32(), static_cast<uint32_t>(hostSize));
    tail.Skip(static_cast<size_t>(hostSize));
    EXPECT_EQ(tail.U32(), 4u);
    char room[4];
    tail.Bytes(room, 4);
    EXPECT_EQ(std::string(room, 4), "ROOM");
}

TEST(SavedGameFile, TheNextNameFillsTheFirstGapAndAFullFolderIsRefused) {
    SaveTable t;
    t.Save("a");
    t.Save("b");
    t.Save("c");
    // With 0, 1 and 2 written, removing 1 leaves a gap in the middle, so "d" must go to party1.sav
    // and not to party3.sav.
    ASSERT_EQ(std::remove("user3/party1.sav"), 0);
    t.Save("d");
    EXPECT_TRUE(Exists("user3/party1.sav"));
    // Every number taken: refused with its message, nothing overwritten.
    for (int n = 0; n < 100; ++n)
        if (!Exists("user3/party" + std::to_string(n) + ".sav")) WriteAll("user3/party" + std::to_string(n) + ".sav", {1});
    const std::vector<uint8_t> last = ReadAll("user3/party99.sav");
    // The box is shown inside the call to `Save`, so its answer has to be queued before the call.
    // The same holds for the other answers in these cases.
    t.h.AnswerWithKey('\r');
    EXPECT_FALSE(t.Saver().Save("", "e", {}));
    EXPECT_EQ(t.BoxTexts(), std::vector<std::string>{GSS("SID_SHELL_TOOMANYSAVEDGAMES")});
    EXPECT_EQ(ReadAll("user3/party99.sav"), last);
}

TEST(SavedGameFile, AWriteCutShortBeforeItsRenameKeepsTheOldFile) {
    SaveTable t;
    const std::string path = t.Save("Old");
    const std::vector<uint8_t> before = ReadAll(path);
    // This switch outlives the call, so it is turned off again right after the save; left on, it
    // would make later saves in the same process fail too.
    SetAtomicWriteCrashBeforeRenameForTests(true);
    t.h.AnswerWithKey('\r');
    // A path that is not empty names the game to replace, so this is an overwrite of "Old" and not
    // a new file.
    EXPECT_FALSE(t.Saver().Save(path, "New", {}));
    SetAtomicWriteCrashBeforeRenameForTests(false);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(t.BoxTexts(), std::vector<std::string>{GSS("SID_SHELL_SAVEGAMEFAILED")});
}

// The titles are saved out of order on purpose: "zebra" becomes party0.sav, "Apple" party1.sav and
// "mango" party2.sav. The row order therefore cannot come from the file numbers.
TEST(SavedGameFile, OnlyTheHostsRestorableGamesAreListedSortedByTitle) {
    SaveTable t;
    t.Save("zebra");
    t.Save("Apple");
    t.Save("mango");
    // Another user's game in the host's folder, and a damaged one.
    std::vector<uint8_t> other = ReadAll("user3/party0.sav");
    // Offset 8 within seat 0 is the host's name; six bytes take in the terminator of "Guest". The
    // seat's file name still says user3.log, so the differing name alone must keep the game off
    // the list.
    std::memcpy(&other[kSaveHeaderSize + 8], "Guest", 6);
    WriteAll("user3/party5.sav", other);
    WriteAll("user3/party6.sav", std::vector<uint8_t>(kSaveHeaderSize + 10, 0));
    t.h.Shell().GetHost()->GetCommonSettings();
    t.table->HandleMenuCommand(100008, Room::kGameFileMenu);
    ASSERT_NE(saveDialog, nullptr);
    SavedGamesListBox* list = saveDialog->GetList();
    ASSERT_EQ(list->GetNumItems(), 3);
    EXPECT_STREQ(list->GetTextForItem(0), "Apple");
    EXPECT_STREQ(list->GetTextForItem(1), "mango");
    EXPECT_STREQ(list->GetTextForItem(2), "zebra");
    // The first row is selected when the dialog opens, and "Apple" was the second game saved,
    // hence number 1.
    EXPECT_EQ(saveDialog->GetSelectedSavedFileName(), "user3/party1.sav");
}

TEST(SavedGameFile, RestoringBringsBackSeatsHostBlockAndRoomData) {
    SaveTable t;
    t.h.Shell().GetHost()->GetGameSpecificSettings(kPartyGame)[0] = 42;
    const CIDEnum seat1 = t.h.Shell().GetPlayer(1)->GetAIID();
    const std::string path = t.Save("Keep");
    t.h.Shell().GetHost()->GetGameSpecificSettings(kPartyGame)[0] = 1;
    // Seat 3 is emptied after saving, so finding it taken again below can only be the restore's
    // work.
    t.h.Shell().GetPlayer(3)->Init(3, PLAYER_EMPTY);
    ASSERT_TRUE(t.Saver().Restore(path));
    EXPECT_EQ(t.table->restored, t.table->savedData);
    EXPECT_TRUE(t.table->IsRestoredGame());
    // The host and three computer characters make four, and the host's preferred number of players
    // for this game follows that count.
    EXPECT_EQ(t.Saver().GetNumPlayersRestored(), 4);
    EXPECT_EQ(t.h.Shell().GetPlayer(1)->GetAIID(), seat1);
    EXPECT_FALSE(t.h.Shell().GetPlayer(3)->IsEmpty());
    EXPECT_EQ(t.h.Shell().GetHost()->GetCommonSettings().preferredNumPlayers[kPartyGame], 4);
}

// Each case changes one thing in a good file, then asks for a refusal that touches neither the
// file nor the room. The file is compared with the damaged bytes, since a refused game must stay
// on disk exactly as it was found.
TEST(SavedGameFile, RefusedRestoresKeepTheFileAndTheTable) {
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* message;  // null: refused without a message
    };
    // This is the offset of the host block's big-endian size word, so adding 3 reaches its lowest
    // byte. Counting from the end, the room data takes the last 4 bytes and its size word the 4
    // before them: `size - 5` is that word's lowest byte, turning 4 into 9, and `size - 8` its
    // highest, turning 4 into 0x7f000004.
    const size_t hostWord = kSaveHeaderSize + 76 * 8;
    const std::vector<Case> cases = {
        {"host block of another size", [&](std::vector<uint8_t>& b) { b[hostWord + 3] ^= 1; },
         "SID_SHELL_RESTORECHANGESIZE"},
        {"room data of another size", [&](std::vector<uint8_t>& b) { b[b.size() - 5] = 9; }, "SID_SHELL_RESTORECHANGESIZE"},
        {"room data past the end", [&](std::vector<uint8_t>& b) { b[b.size() - 8] = 0x7f; }, "SID_SHELL_RESTORECHANGESIZE"},
        {"a huge host size word", [&](std::vector<uint8_t>& b) { std::memset(&b[hostWord], 0xff, 4); },
         "SID_SHELL_RESTORECHANGESIZE"},
        {"another game", [&](std::vector<uint8_t>& b) { b[0] = kDuelGame; }, nullptr},
        {"cut inside the seats", [&](std::vector<uint8_t>& b) { b.resize(kSaveHeaderSize + 100); },
         "SID_SHELL_RESTORECHANGESIZE"},
    };
    for (const Case& c : cases) {
        // A new table for each case keeps boxes and restored data of one case out of the next.
        SaveTable t;
        const std::string path = t.Save("x");
        std::vector<uint8_t> bytes = ReadAll(path);
        c.damage(bytes);
        WriteAll(path, bytes);
        t.h.AnswerWithKey('\r');
        EXPECT_FALSE(t.Saver().Restore(path)) << c.what;
        EXPECT_EQ(ReadAll(path), bytes) << c.what;
        EXPECT_TRUE(t.table->restored.empty()) << c.what;
        EXPECT_FALSE(t.table->IsRestoredGame()) << c.what;
        if (c.message)
            EXPECT_EQ(t.BoxTexts(), std::vector<std::string>{GSS(c.message)}) << c.what;
        else
            EXPECT_TRUE(t.BoxTexts().empty()) << c.what;
    }
}

// The saved game names a second human whose player file is removed afterwards. Normally the seat
// goes to a computer character and the restore succeeds; in a humans-only game it is refused.
// Either way exactly one box tells the user.
TEST(SavedGameFile, ADeletedHumanBecomesAComputerSeatUnlessTheGameIsHumansOnly) {
    for (bool humansOnly : {false, true}) {
        SaveTable t;
        StoreShadowProfile("user5.log", "Beth", 4);
        Player* beth = t.h.Shell().GetPlayer(2);
        ASSERT_TRUE(beth->LoadSettingsFromFile("user5.log"));
        // The 'H' has to be in the room data before the save, because the restore learns from the
        // saved bytes that only humans may play.
        if (humansOnly) t.table->savedData[0] = 'H';
        const std::string path = t.Save("Two humans");
        ASSERT_EQ(std::remove("user5.log"), 0);
        t.h.AnswerWithKey('\r');
        EXPECT_EQ(t.Saver().Restore(path), !humansOnly);
        EXPECT_TRUE(Exists(path)) << "the saved game stays";
        EXPECT_EQ(t.BoxTexts(), std::vector<std::string>{GSS(humansOnly ? "SID_SHELL_RESTOREDELETEDPLAYER"
                                                                          : "SID_SHELL_REPLACINGDELETEDPLAYER")});
        if (!humansOnly) {
            EXPECT_EQ(t.h.Shell().GetPlayer(2)->GetCommonSettings().type, PLAYER_AI);
            EXPECT_NE(t.h.Shell().GetPlayer(2)->GetAIID(), NOBODY);
        }
    }
}

// A valid name is "user", a number from 0 to 99 without a leading zero, and ".log", all in lower
// case. So "user7.log" passes while "user07.log" and "user100.log" do not, and anything with a
// slash is refused before it could lead out of the folder.
TEST(SavedGameFile, SeatFileNamesCountOnlyAsPlayerFiles) {
    struct Case {
        const char* name;
        bool ok;
    } cases[] = {{"user0.log", true},  {"user7.log", true},   {"user99.log", true}, {"user100.log", false},
                 {"user07.log", false}, {"../user1.log", false}, {"user1.log/x", false}, {"/etc/passwd", false},
                 {"", false},           {"user.log", false},     {"USER1.LOG", false}};
    for (const Case& c : cases) {
        char field[kSavedFileNameSize] = {};
        // The field starts out all zero and its last byte is not copied to, so it stays terminated
        // however long the name is.
        std::strncpy(field, c.name, sizeof field - 1);
        EXPECT_EQ(IsSavedPlayerFileName(field), c.ok) << c.name;
    }
    char full[kSavedFileNameSize];
    std::memset(full, 'u', sizeof full);  // no terminator at all
    // The field comes straight from a file, so the check must stop at its size and not search on
    // for a terminator.
    EXPECT_FALSE(IsSavedPlayerFileName(full));
    // A human seat with a path for a file counts as deleted.
    SaveTable t;
    SavedPlayerInGame seat;
    seat.type = PLAYER_HUMAN_SHADOW;
    std::strcpy(seat.name, "Host");
    std::strcpy(seat.fileName, "../user3.log");
    EXPECT_TRUE(t.Saver().PlayerWasDeleted(seat));
    std::strcpy(seat.fileName, "user3.log");
    EXPECT_FALSE(t.Saver().PlayerWasDeleted(seat));
    // The file exists, but the profile in it is called "Host". Both the file and the name in it
    // must match, or a number given to a new player would bring a stranger into the game.
    std::strcpy(seat.name, "Someone Else");
    EXPECT_TRUE(t.Saver().PlayerWasDeleted(seat));
}

TEST(SavedGameFile, DamagedAndRandomFilesNeverCrash) {
    SaveTable t;
    const std::string path = t.Save("good");
    const std::vector<uint8_t> good = ReadAll(path);
    // A fixed seed makes each run damage the same bytes, so a failing round can be repeated. The
    // multiplication wraps around, which is well defined for unsigned numbers.
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    for (int round = 0; round < 40; ++round) {
        std::vector<uint8_t> bytes = good;
        // The cut may be anything from 0 to the full length. At 0 the file is empty, and the loop
        // below must then stop before taking a remainder by zero.
        const size_t cut = next() % (good.size() + 1);
        if (round % 2) bytes.resize(cut);
        for (int k = 0; k < 20 && !bytes.empty(); ++k) bytes[next() % bytes.size()] = static_cast<uint8_t>(next());
        WriteAll("user3/party1.sav", bytes);
        std::string p, title;
        t.Saver().SavedThisGame("party1.sav", p, title);
        t.h.AnswerWithKey('\r');
        t.h.AnswerWithKey('\r');
        // The result is not looked at, as changed bytes may fall where they do no harm, in the
        // thumbnail for instance. What counts is that the call returns and both files stay as they
        // were.
        t.Saver().Restore("user3/party1.sav");
        // A damaged file is left as it was, and the good save is untouched.
        EXPECT_EQ(ReadAll("user3/party1.sav"), bytes) << round;
        EXPECT_EQ(ReadAll(path), good) << round;
    }
}

// ---- the dialog ------------------------------------------------------------------------

TEST(SaveRestoreDialog, SavingUnderAListedTitleInAnotherCaseOverwritesThatGame) {
    SaveTable t;
    const std::string first = t.Save("Friday");
    t.Save("Other");
    // The room's bytes change between the two saves, so the file's last four bytes tell which save
    // wrote it.
    t.table->savedData = {'N', 'E', 'W', '!'};
    t.table->HandleMenuCommand(100007, Room::kGameFileMenu);
    ASSERT_NE(saveDialog, nullptr);
    saveDialog->GetEditBox(SaveRestoreDialog::kNameBox)->SetText("FRIDAY");
    t.h.AnswerWithButton(0);  // Yes, replace it
    EXPECT_TRUE(t.h.ClickModalControl(SaveRestoreDialog::kOK));
    // The dialog goes away only on the next pass, so a tick is needed before the pointer is
    // checked.
    t.h.RunTicks(1);
    EXPECT_EQ(saveDialog, nullptr);
    EXPECT_EQ(t.BoxTexts(), std::vector<std::string>{GSS("SID_SHELL_SAVEDGAMEEXISTS")});
    const std::vector<uint8_t> bytes = ReadAll(first);
    EXPECT_EQ(std::string(bytes.end() - 4, bytes.end()), "NEW!");
    EXPECT_FALSE(Exists("user3/party2.sav"));
}

TEST(SaveRestoreDialog, AnEmptyNameKeepsTheDialogOpen) {
    SaveTable t;
    t.table->HandleMenuCommand(100007, Room::kGameFileMenu);
    ASSERT_NE(saveDialog, nullptr);
    t.h.AnswerWithKey('\r');
    EXPECT_TRUE(t.h.ClickModalControl(SaveRestoreDialog::kOK));
    // The click itself is accepted; only the missing name keeps the dialog up, after its message.
    EXPECT_NE(saveDialog, nullptr);
    EXPECT_EQ(t.BoxTexts(), std::vector<std::string>{GSS("SID_SHELL_MUSTNAMEGAME")});
    EXPECT_TRUE(t.LastPath().empty());
}

TEST(SaveRestoreDialog, RestoreWithNothingSavedSaysSoAndShowsNoDialog) {
    SaveTable t;
    t.h.AnswerWithKey('\r');
    t.table->HandleMenuCommand(100008, Room::kGameFileMenu);
    t.h.RunTicks(1);
    EXPECT_EQ(saveDialog, nullptr);
    EXPECT_EQ(t.BoxTexts(), std::vector<std::string>{GSS("SID_SHELL_NOSAVEDGAMES")});
}

TEST(SaveRestoreDialog, DeletingSelectsTheFirstAndTheLastDeletionClosesTheDialog) {
    SaveTable t;
    // "b" becomes party0.sav and "a" party1.sav, but the list is sorted by title. Deleting the
    // first row therefore removes number 1 and leaves number 0 selected.
    t.Save("b");
    t.Save("a");
    t.table->HandleMenuCommand(100008, Room::kGameFileMenu);
    ASSERT_NE(saveDialog, nullptr);
    t.h.AnswerWithButton(0);
    EXPECT_TRUE(t.h.ClickModalControl(SaveRestoreDialog::kDelete));
    EXPECT_FALSE(Exists("user3/party1.sav"));  // "a" was first
    ASSERT_NE(saveDialog, nullptr);
    EXPECT_EQ(saveDialog->GetList()->GetNumItems(), 1);
    EXPECT_EQ(saveDialog->GetSelectedSavedFileName(), "user3/party0.sav");
    t.h.AnswerWithButton(0);
    EXPECT_TRUE(t.h.ClickModalControl(SaveRestoreDialog::kDelete));
    t.h.RunTicks(1);
    EXPECT_EQ(saveDialog, nullptr);
    EXPECT_FALSE(Exists("user3/party0.sav"));
}

TEST(SaveRestoreDialog, CasinoStyleRoomsOfferNoSavingAndNoHighScores) {
    SaveTable t;
    t.table->saves = false;
    for (int item : {100005, 100007, 100008}) {
        EXPECT_FALSE(t.table->IsMenuItemEnabled(item, true)) << item;
        // The command is sent although the item is disabled, so the handler has to refuse by
        // itself and not rely on the menu.
        t.table->HandleMenuCommand(item, Room::kGameFileMenu);
        EXPECT_EQ(saveDialog, nullptr) << item;
    }
    t.table->saves = true;
    t.h.Shell().Game(kPartyGame)->highScores = true;
    for (int item : {100005, 100007, 100008}) EXPECT_TRUE(t.table->IsMenuItemEnabled(item, true)) << item;
}

TEST(SaveRestoreDialog, TheSaveDialogOverTheTable) {
    SaveTable t;
    t.Save("Friday Night");
    t.Save("Lucky Streak");
    t.table->HandleMenuCommand(100007, Room::kGameFileMenu);
    ASSERT_NE(saveDialog, nullptr);
    for (char c : std::string("Saturday")) t.h.Key(c);
    t.h.RunTicks(2);
    // The comparison gives an empty string when the frame matches, and otherwise a text that shows
    // up in the failure.
    EXPECT_EQ(CompareFrameWithGolden(t.h.Frame(), std::string(CASINO_SHELL_GOLDEN_DIR) + "/save_dialog.tga"), "");
}

TEST(SaveRestoreDialog, TheRestoreDialogShowsTheChosenGamesThumbnail) {
    SaveTable t;
    t.h.RunTicks(2);
    const std::vector<uint8_t> picture = TakeSnapshotPixels(*t.h.Frame());
    ASSERT_TRUE(t.Saver().Save("", "Table for four", picture));
    // A fixed date for the picture: 2 p.m., 14 February 2025, local time.
    std::tm saved{};
    // `tm_year` counts from 1900 and `tm_mon` from 0, so 125 and 1 mean February 2025; -1 leaves
    // it to `mktime` to find out about summer time.
    saved.tm_year = 125, saved.tm_mon = 1, saved.tm_mday = 14, saved.tm_hour = 14, saved.tm_isdst = -1;
    const std::time_t when = std::mktime(&saved);
    const struct utimbuf times{when, when};
    // The dialog's picture shows the file's own time, so it must be set before the dialog opens,
    // or the golden image would differ on each run.
    ASSERT_EQ(::utime("user3/party0.sav", &times), 0);
    t.table->HandleMenuCommand(100008, Room::kGameFileMenu);
    ASSERT_NE(saveDialog, nullptr);
    EXPECT_FALSE(saveDialog->GetThumbnail()->IsHidden());
    EXPECT_EQ(saveDialog->GetThumbnail()->Pixels(), picture);
    t.h.RunTicks(2);
    EXPECT_EQ(CompareFrameWithGolden(t.h.Frame(), std::string(CASINO_SHELL_GOLDEN_DIR) + "/restore_dialog.tga"), "");
}
