// PokerRoom: its answers while a tournament runs on its table.

#include <string>

#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "poker/players/PokerPlayer.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/room/PokerRoom.h"
#include "poker/table/tournament/PokerTournamentHistoryHost.h"
#include "poker/table/tournament/PokerTournamentServices.h"
#include "poker/table/tournament/PokerTournamentTableDialogs.h"
#include "shell/Money.h"
#include "shell/Shell.h"
#include "shell/TextFormat.h"

namespace {

// Null both without a table and when the table's tournament index is negative; the overrides below
// then fall back on CasinoRoom's answer.
PokerGame* RoomRunningTournament(PokerRoom& room) {
    PokerGame* table = room.GetTable();
    return table && table->GetCurrentTournament() >= 0 ? table : nullptr;
}

}  // namespace

bool PokerRoom::AdvanceTournamentHand() {
    PokerGame* table = RoomRunningTournament(*this);
    if (!table) return CasinoRoom::AdvanceTournamentHand();
    // The hand is counted first, since counting can use up the last one; only then does asking
    // whether the tournament is over give the current answer.
    return table->CountTournamentHand(true) && !IsTournamentOver();
}

bool PokerRoom::OKToLeaveGame() {
    // A negative answer leaves the decision to the code below; 1 lets the player go and any other
    // value keeps him.
    const int answer = PokerTournament_OKToLeaveTable(*this);
    if (answer >= 0) return answer == 1;
    if (InATournament() || !table_ || PreGame()) return CasinoRoom::OKToLeaveGame();
    // Only a player still in an undecided hand has something to lose by
    // leaving: the chips he put in the pot stay in it. A decided hand is
    // played out and paid as he goes.
    PokerPlayer* human = table_->GetHumanPlayer();
    // With no human at the table the status is NOTPLAYING, so the next test lets the room be left
    // without a question.
    const int status = human ? human->GetPlayerStatus() : PokerSeatView::NOTPLAYING;
    if (status != PokerSeatView::ACTIVE && status != PokerSeatView::ALLIN) return true;
    if (table_->GetPot().IsInitialized() && table_->IsHandDecided()) return true;
    char name[64] = {};
    if (Shell* s = TheShell()) s->GetGameName(s->GetCurrentRoomNum(), name, sizeof name);
    char stake[32] = {};
    MoneyToString(Money{static_cast<int32_t>(table_->DollarsInPot(*human)), 0}, stake, true, true, false);
    const std::string text = FormatString("SID_POKER_HANDINPROGRESS_STAKE_FORMAT", name, stake);
    constexpr int kYesNo = 4, kYes = 6;
    return ZEBMessageBox(text.c_str(), GSS("SID_CASINO_LEAVING"), kYesNo) == kYes;
}

bool PokerRoom::IsTournamentOver() {
    PokerGame* table = RoomRunningTournament(*this);
    if (!table) return CasinoRoom::IsTournamentOver();
    // Running out of hands in round 1 or 2 ends only that round, so both conditions are needed.
    return table->GetTournamentRound() == 3 && table->GetTournamentHandsLeft() == 0;
}

int PokerRoom::OKToQuitPokerTournament(bool forced) {
    PokerGame* table = RoomRunningTournament(*this);
    if (!table) return CasinoRoom::OKToQuitPokerTournament(forced);
    // 0 covers a refused question and also a quit put off because the winner display has been
    // called up instead.
    return table->OKToQuitPokerTournament(forced) ? 1 : 0;
}

void PokerRoom::FinishRoundBeforeLeaving() {
    if (!table_) return;
    // Asks how the table was built, not whether a tournament is running. QuitTournamentUnasked
    // itself returns early when the tournament was already left or no session runs, so a repeated
    // call does nothing.
    if (table_->BuiltForATournament())
        table_->QuitTournamentUnasked();
    else
        table_->SettleHandForLeaving();
}

void PokerRoom::ShowStatsDialog() {
    if (RoomRunningTournament(*this))
        ShowTournamentStatisticsDialog(true);
    else
        CasinoRoom::ShowStatsDialog();
}
