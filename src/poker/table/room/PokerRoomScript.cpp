// The room script: one pass of states 2 to 7 per hand.

#include "platform/base/DebugLog.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/tournament/PokerGameTournamentComments.h"
#include "poker/table/room/PokerRoom.h"
#include "poker/table/core/PokerTableFactory.h"
#include "poker/table/tournament/PokerTournamentTableDialogs.h"

namespace {

PokerGame* Table() { return roomPoker ? roomPoker->GetTable() : nullptr; }

// The table of a running tournament session, null otherwise.
PokerGame* TournamentTable() {
    PokerGame* table = Table();
    return table && table->InATournament() && table->GetCurrentTournament() >= 0 ? table : nullptr;
}

}  // namespace

void RoomPokerScript::SetupPokerStuff() {
    if (!roomPoker) return;
    roomPoker->SetupGame();
    roomPoker->SetupPlayers();
    roomPoker->MakePanels();
    if (TournamentTable()) ShowPokerTournamentStatusDialog();
}

void RoomPokerScript::ChangeState(int state) {
    zebScript::ChangeState(state);
    switch (state) {
        case kStart: SetNextStateTicks(kSetUp, 0); break;
        case kSetUp:
            SetupPokerStuff();
            // A restored tournament that is already over shows its winners
            // instead of dealing; the dialog leaves the table.
            if (TournamentTable() && roomPoker->IsTournamentOver()) {
                ShowPokerTournamentWinnerDialog(2);
                break;
            }
            SetNextStateTicks(kPreDeal, 0);
            break;
        case kPreDeal:
            if (PokerGame* table = TournamentTable())
                table->DoTournamentPreDeal();
            else if (PokerGame* table = Table(); table && !table->InATournament())
                table->DoReguarPreDeal();
            SetNextStateTicks(kDealPanel, 0);
            break;
        case kDealPanel: {
            // The deal button deals and cues this script.
            SetNextState(kPlay);
            PokerGame* table = Table();
            PokerDealPanel* panel = table ? table->GetDealPanel() : nullptr;
            if (panel)
                panel->Show();
            else
                DebugString("Poker: no deal panel; the table waits\n");
            break;
        }
        case kPlay: {
            SetNextStateTicks(kComments, 0);
            PokerGame* table = Table();
            if (!table) break;
            const int family = table->GetRuleSet().GetGameType(table->GetMasterGameNumber());
            if (family < kPokerDrawFamily || family > kPokerHoldemFamily) {
                OSAssertNamed("game type 0 to 2");
                break;
            }
            // Only the innermost script runs: the cue above waits for the
            // play script to end and remove itself.
            if (zebScript* play = ThePokerTableFactory().MakePlayScript(*table, family)) SetScript(play);
            break;
        }
        case kComments: {
            PokerGame* table = TournamentTable();
            zebScript* comments = table ? MakePokerTournamentCommentScript(table->GetTournamentSituation()) : nullptr;
            // The comment script cues this one when its last line is over.
            SetNextState(kEndOfHand);
            if (comments)
                SetScript(comments);
            else
                SetTicks(0);
            break;
        }
        case kEndOfHand:
            if (PokerGame* table = TournamentTable()) table->DoTournamentEndOfHand();
            SetNextStateTicks(kNextHand, 0);
            break;
        case kNextHand:
            SetNextStateTicks(kPreDeal, 0);
            // The hand just played stays counted while its showdown is in view.
            if (TournamentTable()) ShowPokerTournamentStatusDialog(/*recount=*/false);
            break;
        default: OSAssertNamed("room script state 0 to 7"); break;
    }
}
