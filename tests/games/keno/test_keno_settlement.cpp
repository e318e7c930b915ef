// The background keno games in the casino shell: draws on the host's
// timer, settlement of every player file and the payout into the bank.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "casino/money/HallOfFame.h"
#include "casino_room_support.h"
#include "games/keno/draws/KenoEngine.h"
#include "games/keno/rules/KenoHistory.h"
#include "games/keno/rules/KenoTicket.h"
#include "keno_test_ticket.h"
#include "platform/base/ByteReader.h"
#include "platform/base/OSFunctions.h"
#include "shell/profile/PlayerFile.h"
#include "shell/profile/ProfileNotices.h"

using keno::KenoTicketInfo;

namespace {

// Plays background keno games against player files the tests write themselves and checks what each
// ticket earns. The fixture stores profiles with chosen tickets, puts a known draw into the
// current game's slot, has the engine finish that game and loads the files again to compare.
// Winnings first gather beside the bank and reach it in a separate payout, so both amounts are
// checked apart. Other tests cover the timer that starts the draws and the history file, including
// a damaged and an unreadable one. The current game must be set before a draw is finished, because
// it selects the slot and the tickets that take part.
constexpr int kKenoTestGame = 8;

class KenoSettlementTest : public CasinoRoomFixture {
protected:
    KenoSettlementTest() { h.OpenGame(kKenoTestGame, "Test Keno"); }

    // A ticket's place in the vector becomes its slot in the profile, so a default KenoTicketInfo
    // leaves a gap there. The player object lives only until the file is written. Callers must
    // keep the returned file name, since two profiles may carry the same player name.
    std::string SaveProfile(const char* name, const std::vector<KenoTicketInfo>& tickets, int dollars = 1000) {
        std::unique_ptr<Player> made(Shell().MakeProductPlayer());
        auto* p = dynamic_cast<CasinoPlayer*>(made.get());
        p->Init(-1, PLAYER_HUMAN_SHADOW);
        p->SetName(name);
        p->GetCasinoSettings().SetBank(Money{dollars, 0});
        for (size_t i = 0; i < tickets.size(); ++i) keno::EncodeKenoTicket(tickets[i], p->GetCasinoSettings().KenoTicket(int(i)));
        EXPECT_TRUE(p->SaveAsNewPlayerFile());
        return p->GetFileName();
    }
    struct OnFile {
        Money bank;
        Money kenoNet;
        int winnings = 0;
        std::vector<KenoTicketInfo> tickets;
    };
    // Fills a fresh player from the file on each call, so the result shows what is on disk and not
    // what a seated player holds in memory.
    OnFile Read(const std::string& file) {
        std::unique_ptr<Player> made(Shell().MakeProductPlayer());
        auto* p = dynamic_cast<CasinoPlayer*>(made.get());
        OnFile out;
        EXPECT_TRUE(p->LoadSettingsFromFile(file.c_str(), PlayerLoadMode::InMemoryOnly));
        out.bank = p->GetBank();
        // The keno net is the money in the first eight bytes of this game's own settings, stored
        // big-endian.
        ByteReader in(p->GetGameSpecificSettings(kKenoTestGame), 8, ByteOrder::Big);
        out.kenoNet = ReadMoney(in);
        out.winnings = p->GetCasinoSettings().GetKenoWinnings();
        for (int i = 0; i < kKenoTickets; ++i)
            out.tickets.push_back(keno::DecodeKenoTicket(p->GetCasinoSettings().KenoTicket(i)));
        return out;
    }
    static std::vector<uint8_t> Bytes(const std::string& file) {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(ReadPlayerFileBytes(file.c_str(), kMaxPlayerFileBytes, bytes));
        return bytes;
    }
    // Finishes game `kenoGameNumber` with a fixed draw: 1-10 and 41-50.
    void FinishFixedGame() {
        // Slots are indexed by the game number itself, so game 1000 uses draws[1000]. The numbers
        // must be in place before FinishKenoGame, which settles the tickets against them.
        uint8_t* slot = Keno().kenoHistory.draws[Keno().kenoHistory.currentGame];
        // i = 0 stores 1 and 41, i = 9 stores 10 and 50. That puts ten numbers in 1-40 and ten in
        // 41-80, and a ticket on 1 to 10 catches all its picks.
        for (int i = 0; i < 10; ++i) slot[i] = uint8_t(1 + i), slot[10 + i] = uint8_t(41 + i);
        Keno().FinishKenoGame();
    }
    Money KenoNet(CasinoPlayer& p) {
        ByteReader in(p.GetGameSpecificSettings(kKenoTestGame), 8, ByteOrder::Big);
        return ReadMoney(in);
    }
};

}  // namespace

TEST_F(KenoSettlementTest, EveryFileIsSettledByItsOwnIdentity) {
    EnterTable();
    CasinoPlayer& host = Human(0, "Host", 5000);
    ASSERT_TRUE(host.SaveAsNewPlayerFile());
    // Ten picks at $2 for game 995 alone; the fixed draw hits all ten, which pays 50000.
    keno::EncodeKenoTicket(KenoTestTicket(keno::KENO_OWN_NUMBERS, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2, 1, 995),
                           host.GetCasinoSettings().KenoTicket(0));

    KenoTicketInfo done = KenoTestTicket(keno::KENO_OWN_NUMBERS, {1}, 1, 5, 995);
    done.done = 1;
    // One ticket for each way settlement can go: a ten-game run, a gap, a winning single game, a
    // ticket already done, one never submitted (first game 0), a run that ended at game 904, and
    // the same ten-hit ticket the host holds.
    const std::string ann = SaveProfile(
        "Ann", {KenoTestTicket(keno::KENO_TOP_BOTTOM, {}, 1, 10, 995), KenoTicketInfo{},
                KenoTestTicket(keno::KENO_OWN_NUMBERS, {1, 2, 3}, 1, 1, 995), done,
                KenoTestTicket(keno::KENO_OWN_NUMBERS, {1}, 1, 1, 0),
                KenoTestTicket(keno::KENO_OWN_NUMBERS, {1}, 1, 5, 900),
                KenoTestTicket(keno::KENO_OWN_NUMBERS, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2, 1, 995)});
    // Two files of one name: each keeps its own winnings.
    const std::string twin1 = SaveProfile("Twin", {KenoTestTicket(keno::KENO_OWN_NUMBERS, {1}, 1, 1, 995)});
    const std::string twin2 = SaveProfile("Twin", {KenoTestTicket(keno::KENO_OWN_NUMBERS, {1, 2}, 1, 1, 995)});
    const std::string cut = SaveProfile("Cut", {KenoTestTicket(keno::KENO_OWN_NUMBERS, {1}, 1, 1, 995)});
    std::vector<uint8_t> cutBytes = Bytes(cut);
    // A file 30 bytes short no longer loads as a profile; settlement has to pass over it and still
    // reach the others.
    cutBytes.resize(cutBytes.size() - 30);
    ASSERT_TRUE(WritePlayerFileBytes(cut.c_str(), cutBytes));

    Keno().kenoHistory.currentGame = 995;
    FinishFixedGame();
    EXPECT_EQ(Keno().kenoHistory.currentGame, 996);
    EXPECT_EQ(Keno().GetLastKenoGameNumber(), 995);

    OnFile a = Read(ann);
    // The pattern ticket pays 1, three hits of three pay 42 and ten hits of ten pay 50000. The
    // done, unsubmitted and expired tickets add nothing.
    EXPECT_EQ(a.winnings, 1 + 42 + 50000);
    EXPECT_EQ(a.bank, (Money{1000, 0}));
    // The net starts at minus the whole price, $1 for 10 games, and grows by each game's pay. Nine
    // games are still to come, so the ticket stays open.
    EXPECT_EQ(a.tickets[0].net, -10 + 1);
    EXPECT_FALSE(a.tickets[0].done);
    EXPECT_TRUE(a.tickets[1].IsUnused());
    EXPECT_EQ(a.tickets[2].net, -1 + 42);  // past the gap slot
    EXPECT_TRUE(a.tickets[2].done);
    EXPECT_EQ(a.tickets[3].net, -5);  // done before: never again
    EXPECT_EQ(a.tickets[4].firstGame, 0);
    EXPECT_EQ(a.tickets[4].net, -1);
    EXPECT_TRUE(a.tickets[5].done);  // its run was over: closed, not replayed
    EXPECT_EQ(a.tickets[5].net, -5);
    // One hit of one pays 3, while the other twin's two hits of two pay 12. Settling by name
    // instead of by file would mix these amounts.
    EXPECT_EQ(Read(twin1).winnings, 3);
    EXPECT_EQ(Read(twin2).winnings, 12);
    // The short file must come through byte for byte, neither repaired nor rewritten.
    EXPECT_EQ(Bytes(cut), cutBytes);

    // The seated host in memory (and on file); his bank waits.
    EXPECT_EQ(host.GetCasinoSettings().GetKenoWinnings(), 50000);
    EXPECT_EQ(host.GetBankDollars(), 5000);
    EXPECT_EQ(Read(host.GetFileName()).winnings, 50000);
    // Ten hits: the hall of fame hears of the seated host, not of Ann.
    const HallOfFameRecord* record = hallOfFame ? hallOfFame->GetRecord(9) : nullptr;
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->count, 10);
    EXPECT_STREQ(record->name, "Host");

    // The run from 995 covers 995-1000 and then 1-4. Nine more games finish it, and the check
    // before each draw shows that it does not close early.
    for (int g = 0; g < 9; ++g) {
        EXPECT_FALSE(Read(ann).tickets[0].done) << g;
        FinishFixedGame();
    }
    EXPECT_EQ(Keno().kenoHistory.currentGame, 5);
    a = Read(ann);
    EXPECT_TRUE(a.tickets[0].done);
    // Ten games at 1 each exactly repay the price of 10.
    EXPECT_EQ(a.tickets[0].net, 0);
    EXPECT_EQ(a.winnings, 10 + 42 + 50000);
    // Game 5 lies past the end of the run, so the total must not move again.
    FinishFixedGame();
    EXPECT_EQ(Read(ann).winnings, 10 + 42 + 50000);
}

TEST_F(KenoSettlementTest, WinningsWaitAndMoveIntoTheBankUpToItsCeiling) {
    EnterTable();
    CasinoPlayer& host = Human(0, "Host", 5000);
    ASSERT_TRUE(host.SaveAsNewPlayerFile());
    host.GetCasinoSettings().SetKenoWinnings(999999990);
    EXPECT_TRUE(Keno().SaveKenoInfo("Host", KenoTestTicket(keno::KENO_OWN_NUMBERS, {1}, 1, 1, 1), 3, 25));
    // 999999990 + 25 would be 1000000015; the sum is cut to the cap of one billion and the cut is
    // logged.
    EXPECT_EQ(host.GetCasinoSettings().GetKenoWinnings(), 1000000000);
    EXPECT_TRUE(h.Logged("winnings reach the cap"));
    EXPECT_FALSE(Keno().SaveKenoInfo("Nobody", KenoTicketInfo{}, 3, 25));

    host.GetCasinoSettings().SetKenoWinnings(30);
    // A bank at the ceiling earns the last card, whose reset would start
    // him over; entering a tournament holds the cards back.
    Words().bEnteringTournament = 1;
    host.SetBank(Money{999999980, 50});
    Keno().PayoutKenoWinnings(0);
    EXPECT_EQ(host.GetBank(), (Money{1000000000, 0}));
    // 19 dollars and 50 cents fit; the whole dollars booked, the rest waits.
    EXPECT_EQ(host.GetCasinoSettings().GetKenoWinnings(), 11);
    // The net rises by the 19 whole dollars taken from the winnings: 30 - 19 leaves the 11 checked
    // above.
    EXPECT_EQ(KenoNet(host), (Money{19, 0}));
    EXPECT_EQ(Read(host.GetFileName()).winnings, 11);

    host.SetBank(Money{100, 0});
    Keno().PayoutKenoWinnings(0);
    // With room in the bank the remaining 11 move over whole, and the net goes from 19 to 30.
    EXPECT_EQ(host.GetBankDollars(), 111);
    EXPECT_EQ(host.GetCasinoSettings().GetKenoWinnings(), 0);
    EXPECT_EQ(KenoNet(host), (Money{30, 0}));
}

TEST_F(KenoSettlementTest, TicketsOfSomeoneSeatedAreReadAndRemovedByName) {
    EnterTable();
    CasinoPlayer& host = Human(0, "Host", 5000);
    for (int i = 0; i < 3; ++i)
        keno::EncodeKenoTicket(KenoTestTicket(keno::KENO_OWN_NUMBERS, {i + 1}, 1, 1, 10 + i),
                               host.GetCasinoSettings().KenoTicket(i));
    // Index -1 asks for all tickets at once, so the target must have room for kKenoTickets
    // entries.
    KenoTicketInfo all[kKenoTickets];
    ASSERT_TRUE(Keno().GetKenoInfo("Host", all, -1));
    EXPECT_EQ(all[2].firstGame, 12);
    EXPECT_TRUE(all[3].IsUnused());
    // Removing a ticket closes the gap: the one from game 11 moves down to slot 0 and the last
    // slot becomes unused.
    EXPECT_TRUE(Keno().DeleteKenoInfo("Host", 0));
    KenoTicketInfo one;
    ASSERT_TRUE(Keno().GetKenoInfo("Host", &one, 0));
    EXPECT_EQ(one.firstGame, 11);
    ASSERT_TRUE(Keno().GetKenoInfo("Host", &one, 99));
    EXPECT_TRUE(one.IsUnused());
    EXPECT_EQ(one.net, keno::kKenoUnusedNet);
    // Someone not seated: nothing read, nothing removed.
    EXPECT_FALSE(Keno().GetKenoInfo("Hos", &one, 0));
    EXPECT_FALSE(Keno().DeleteKenoInfo("Nobody", 0));
    // Slot 99 is the last one; 100 is out of range and is refused even for a seated player.
    EXPECT_FALSE(Keno().GetKenoInfo("Host", &one, 100));
}

// A long run of background draws runs under the slow label.
class KenoSettlementSlow : public KenoSettlementTest {};

TEST_F(KenoSettlementSlow, TheHostsIntervalTimesTheDrawsInAnyRoom) {
    struct Case {
        int interval;
        bool draws;
    };
    for (const Case& c : {Case{2, true}, Case{0, false}}) {
        SCOPED_TRACE(c.interval);
        // The next draw time is static and would carry over from the previous case; -1 means that
        // no draw is scheduled.
        CasinoRoom::nextKenoTime = -1;
        EnterTable();
        CasinoPlayer& host = Human(0, "Host", 5000);
        host.GetCasinoSettings().SetKenoTimeInterval(c.interval);
        const int before = Keno().kenoHistory.currentGame;
        h.RunTicks(1);
        // Two minutes are 7200 ticks, at 3600 a minute. After 7199 ticks nothing may have been
        // drawn; three more step over the moment, with room for one draw only. Interval 0 must
        // pass the same stretch without a draw.
        h.RunTicks(7200 - 2);
        EXPECT_EQ(Keno().kenoHistory.currentGame, before);
        h.RunTicks(3);
        EXPECT_EQ(Keno().kenoHistory.currentGame, c.draws ? keno::KenoNextGame(before) : before);
        if (c.draws) {
            EXPECT_TRUE(keno::KenoSlotIsSound(Keno().kenoHistory.draws[before]));
            EXPECT_NE(Keno().kenoHistory.draws[before][0], 0);
            // The history is on disk at once, little-endian.
            FILE* f = OSFileOpen("c99kn.hst", "rb");
            ASSERT_NE(f, nullptr);
            std::vector<uint8_t> bytes(20030);
            // Shrinking to the count really read makes the size check measure the file and not the
            // buffer.
            bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
            std::fclose(f);
            ASSERT_EQ(bytes.size(), keno::kKenoHistoryBytes);
            // The low byte of the current game comes first. Comparing one byte is enough only
            // while the game number is below 256.
            EXPECT_EQ(bytes[0], keno::KenoNextGame(before));
        }
    }
}

TEST_F(KenoSettlementTest, ADamagedHistoryFileIsKeptAsideAndItsSoundDrawsRead) {
    keno::KenoDrawHistory history;
    history.currentGame = 1000;
    for (int i = 0; i < 20; ++i) history.draws[999][i] = uint8_t(i + 1), history.draws[998][i] = uint8_t(i + 1);
    // This replaces the 6, so the slot holds 1 twice and is no valid draw, while slot 999 stays
    // sound.
    history.draws[998][5] = 1;  // a repeat
    std::vector<uint8_t> bytes = keno::EncodeKenoHistory(history);
    // One missing byte makes the file's length wrong, which is enough to count as damage.
    bytes.pop_back();
    FILE* f = OSFileOpen("c99kn.hst", "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);

    // Notices are kept outside the fixture, so they are emptied first for the count of exactly one
    // to hold.
    ResetProfileNoticesForTests();
    Keno().InitKenoHistory();
    EXPECT_TRUE(h.Logged("c99kn.hst is damaged"));
    // Set aside as a profile is: a log line, and the player told once.
    EXPECT_TRUE(h.Logged("the file c99kn.hst was damaged"));
    ASSERT_EQ(PendingProfileNotices().size(), 1u);
    EXPECT_NE(PendingProfileNotices()[0].find("c99kn.hst.bad"), std::string::npos);
    ResetProfileNoticesForTests();
    EXPECT_EQ(Keno().kenoHistory.currentGame, 1000);
    EXPECT_EQ(Keno().kenoHistory.draws[999][19], 20);
    // The slot with the repeat is emptied as a whole; its other numbers are not kept.
    EXPECT_EQ(Keno().kenoHistory.draws[998][0], 0);
    FILE* bad = OSFileOpen("c99kn.hst.bad", "rb");
    ASSERT_NE(bad, nullptr);
    // The file set aside keeps its short length, so it is the damaged original and not a rewritten
    // history.
    EXPECT_EQ(OSFileLength(bad), static_cast<long>(bytes.size()));
    std::fclose(bad);

    EnterTable();
    Human(0, "Host", 5000);
    FinishFixedGame();
    // Game numbers run from 1 to 1000, so the game after 1000 is 1 and not 1001.
    EXPECT_EQ(Keno().kenoHistory.currentGame, 1);
    EXPECT_EQ(Keno().GetLastKenoGameNumber(), 1000);
}

// A history that is there but cannot be read (a folder in its place) is
// told once and never written over; the draws go on in memory.
TEST_F(KenoSettlementTest, AnUnreadableHistoryIsToldAndLeftAlone) {
    ResetProfileNoticesForTests();
    ASSERT_EQ(::mkdir("c99kn.hst", 0755), 0);
    Keno().InitKenoHistory();
    EXPECT_TRUE(h.Logged("the file c99kn.hst could not be read"));
    EXPECT_EQ(PendingProfileNotices().size(), 1u);
    ResetProfileNoticesForTests();
    EnterTable();
    Human(0, "Host", 5000);
    // Finishing a game would normally save the history. Here the folder must still stand
    // afterwards, with no .bad copy beside it.
    FinishFixedGame();
    struct stat st {};
    ASSERT_EQ(::stat("c99kn.hst", &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_FALSE(TestFileExists("c99kn.hst.bad"));
    ::rmdir("c99kn.hst");
}
