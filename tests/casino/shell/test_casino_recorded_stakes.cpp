// A run killed while chips of a tournament were on the table: what the next
// start tells of them. A table tournament cannot be taken up again, so it
// ended there and the money set aside for it is what comes back; a poker
// tournament resumes from its last hand with the chips in its stacks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSettings.h"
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

}  // namespace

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
