// A run killed during a tournament: what the next start makes of it and
// tells. A table tournament cannot be taken up again: it ends as leaving the
// table ends it, its chips (with those on the table) and the money set aside
// in the bank; a file written before files said what was set aside gets the
// bank it had when the tournament began. A poker tournament resumes from its
// last hand with the chips in its stacks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "casino/dialogs/CasinoLoginDialog.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSettings.h"
#include "casino/money/CreditLevels.h"
#include "casino_shell_harness.h"
#include "shell/TextFormat.h"
#include "shell/profile/PlayerFile.h"
#include "shell/profile/ProfileNotices.h"

namespace {

// A profile as a tournament leaves it mid-hand: the stack in the bank, the
// whole bank set aside, the chips on the table recorded; its file's name
// and bytes.
std::pair<std::string, std::string> MidTournamentFile(CasinoShellHarness& h, const char* name, int number, int room) {
    std::unique_ptr<Player> p(h.Shell().MakeProductPlayer());
    p->Init(-1, PLAYER_HUMAN_SHADOW);
    p->SetName(name);
    auto* casino = static_cast<CasinoPlayer*>(p.get());
    CasinoSettings block = casino->GetCasinoSettings();
    block.SetBank(Money{1000, 0});
    block.SetSwissBankAccount(Money{5000, 0});
    TableStake stake;
    stake.room = room;
    stake.dollars = 25;
    casino->SetTableStake(stake);
    EXPECT_TRUE(p->SaveAsNewPlayerFile(number));
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadPlayerFileBytes(p->GetFileName(), kMaxPlayerFileBytes, bytes));
    return {p->GetFileName(), std::string(bytes.begin(), bytes.end())};
}

bool Told(const CasinoShellHarness& h, const std::string& text) {
    for (const CasinoShownBox& box : h.Boxes())
        if (box.text == text) return true;
    return false;
}

// A profile as a run killed during a table tournament leaves it: the chips
// in the bank, the whole bank of before in the set-aside account, the chips
// on the table recorded (none between hands) and the tournament with the
// money it set aside.
struct KilledAtTheTable {
    const char* name;
    int number;
    Money chips;
    Money before;
    Money onTable;
    Money setAside;
    int room;
};

std::pair<std::string, std::string> KilledFile(CasinoShellHarness& h, const KilledAtTheTable& k) {
    std::unique_ptr<Player> p(h.Shell().MakeProductPlayer());
    p->Init(-1, PLAYER_HUMAN_SHADOW);
    p->SetName(k.name);
    auto* casino = static_cast<CasinoPlayer*>(p.get());
    CasinoSettings block = casino->GetCasinoSettings();
    block.SetBank(k.chips);
    block.SetSwissBankAccount(k.before);
    TableStake stake;
    stake.room = k.room;
    stake.dollars = k.onTable.dollars;
    stake.cents = k.onTable.cents;
    casino->SetTableStake(stake);
    TableTournament tournament;
    tournament.present = true;
    tournament.room = k.room;
    tournament.dollars = k.setAside.dollars;
    tournament.cents = k.setAside.cents;
    casino->SetTableTournament(tournament);
    EXPECT_TRUE(p->SaveAsNewPlayerFile(k.number));
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadPlayerFileBytes(p->GetFileName(), kMaxPlayerFileBytes, bytes));
    return {p->GetFileName(), std::string(bytes.begin(), bytes.end())};
}

std::string Shown(Money m) {
    char text[24];
    MoneyToString(m, text, true, true, false);
    return text;
}

}  // namespace

// Killed mid-hand, between hands, with the whole bank as the buy-in, and
// with more than a full bank can take: the next start ends each tournament
// once, as leaving the table would have, and tells it in words that count
// the chips; the start after finds nothing more to do.
TEST(CasinoRecordedStakes, AKilledTableTournamentEndsAtTheNextStartAsLeavingTheTableDoes) {
    struct Case {
        KilledAtTheTable killed;
        Money bank;  // after the next start
        Money held;  // what the bank could not take
    };
    const Case cases[] = {
        {{"Tess", 7, {975, 0}, {5000, 0}, {25, 0}, {4000, 0}, 2}, {5000, 0}, {0, 0}},
        {{"Ned", 8, {1025, 50}, {5000, 50}, {0, 0}, {4000, 50}, 15}, {5026, 0}, {0, 0}},
        {{"Rae", 9, {1200, 0}, {1000, 0}, {0, 0}, {0, 0}, 3}, {1200, 0}, {0, 0}},
        {{"Gus", 10, {999999000, 0}, {1000000000, 0}, {500, 0}, {1500, 0}, 2}, {1000000000, 0}, {1000, 0}},
    };
    CasinoHarnessOptions next;
    {
        CasinoShellHarness killed;
        for (const Case& c : cases) next.files.push_back(KilledFile(killed, c.killed));
    }
    CasinoHarnessOptions after;
    {
        CasinoShellHarness h(next);
        h.RunTicks(2);  // the lobby comes, and with it the notices
        for (const Case& c : cases) {
            const KilledAtTheTable& k = c.killed;
            SCOPED_TRACE(k.name);
            CasinoPlayer profile;
            const std::string file = PlayerFileName(k.number);
            ASSERT_TRUE(profile.LoadSettingsFromFile(file.c_str(), PlayerLoadMode::InMemoryOnly));
            EXPECT_EQ(profile.GetBank(), c.bank);
            EXPECT_EQ(profile.GetSwissBankAccount(), (Money{0, 0}));
            EXPECT_FALSE(profile.GetTableTournament().present);
            EXPECT_EQ(profile.GetTableStake().Cents(), c.held.Cents());
            const Money chips = k.chips + k.onTable;
            if (k.onTable.Cents() > 0) {
                EXPECT_TRUE(Told(h, FormatString("SID_SHELL_TABLETOURNAMENT_COUNTED_ONTABLE_FORMAT", k.name,
                                                 Shown(k.onTable).c_str(), Shown(chips).c_str(),
                                                 Shown(k.setAside).c_str())));
            } else {
                EXPECT_TRUE(Told(h, FormatString("SID_SHELL_TABLETOURNAMENT_COUNTED_FORMAT", k.name,
                                                 Shown(chips).c_str(), Shown(k.setAside).c_str())));
            }
            if (c.held.Cents() > 0) {
                EXPECT_TRUE(Told(h, FormatString("SID_SHELL_MONEY_HELD_FORMAT", Shown(c.held).c_str(), k.name)));
            }
            std::vector<uint8_t> bytes;
            ASSERT_TRUE(ReadPlayerFileBytes(file.c_str(), kMaxPlayerFileBytes, bytes));
            after.files.push_back({file, std::string(bytes.begin(), bytes.end())});
        }
        EXPECT_EQ(h.Boxes().size(), 5u);
    }
    CasinoShellHarness h(after);
    h.RunTicks(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.killed.name);
        const std::string file = PlayerFileName(c.killed.number);
        CasinoPlayer profile;
        ASSERT_TRUE(profile.LoadSettingsFromFile(file.c_str(), PlayerLoadMode::InMemoryOnly));
        EXPECT_EQ(profile.GetBank(), c.bank);
    }
    // Only what is still held for the full bank is told again.
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].text, FormatString("SID_SHELL_MONEY_HELD_FORMAT", "$1,000.00", "Gus"));
}

// A profile whose start could not end its table tournament (its file could
// not be written then) has it ended when it signs in: the chips and the
// money set aside in the bank, the chips recorded on the table left as the
// money held for the player, which the bank takes as it does any.
TEST(CasinoRecordedStakes, SigningInEndsATableTournamentTheStartLeftOpen) {
    CasinoShellHarness h;
    std::unique_ptr<Player> p(h.Shell().MakeProductPlayer());
    p->Init(-1, PLAYER_HUMAN_SHADOW);
    p->SetName("Tess");
    auto* casino = static_cast<CasinoPlayer*>(p.get());
    CasinoSettings block = casino->GetCasinoSettings();
    block.SetBank(Money{975, 0});
    block.SetSwissBankAccount(Money{5000, 0});
    TableStake stake;
    stake.room = 2;
    stake.dollars = 25;
    casino->SetTableStake(stake);
    TableTournament tournament;
    tournament.present = true;
    tournament.room = 2;
    tournament.dollars = 4000;
    casino->SetTableTournament(tournament);
    ASSERT_TRUE(FoldSetAsideAccountIntoBank(*p));
    EXPECT_EQ(block.GetBank(), (Money{4975, 0}));
    EXPECT_EQ(block.GetSwissBankAccount(), (Money{0, 0}));
    EXPECT_FALSE(casino->GetTableTournament().present);
    EXPECT_EQ(casino->GetTableStake().Cents(), 2500);
    // Once ended, there is nothing more to fold.
    EXPECT_FALSE(FoldSetAsideAccountIntoBank(*p));
}

TEST(CasinoRecordedStakes, AKilledTableTournamentIsToldAsEndedWithTheMoneySetAsideBack) {
    CasinoHarnessOptions next;
    {
        CasinoShellHarness killed;
        next.files.push_back(MidTournamentFile(killed, "Tess", 7, 2));   // blackjack's table
        next.files.push_back(MidTournamentFile(killed, "Pike", 8, 11));  // the poker room
    }
    CasinoShellHarness h(next);
    h.RunTicks(2);  // the lobby comes, and with it the notices
    EXPECT_TRUE(Told(h, FormatString("SID_SHELL_TABLETOURNAMENT_ENDED_FORMAT", "Tess", "$25.00", "$5,000.00")));
    EXPECT_FALSE(Told(h, FormatString("SID_SHELL_STAKE_RETURNED_TOURNAMENT_FORMAT", "$25.00", "Tess")));
    EXPECT_TRUE(Told(h, FormatString("SID_SHELL_STAKE_RETURNED_TOURNAMENT_FORMAT", "$25.00", "Pike")));
}
