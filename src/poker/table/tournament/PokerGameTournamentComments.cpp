/*
 * Paces the spoken comments that follow a tournament hand as small state scripts, one of which the
 * factory picks by situation number. State 0 opens each script, the game is handed the script
 * where there is something to say, and the closing state cues the client script and detaches from
 * it. With no game to speak through, the ticks are set to 0 instead.
 */
#include "poker/table/tournament/PokerGameTournamentComments.h"

#include "poker/table/core/PokerGame.h"

namespace {

// Cues the room script and leaves it.
void FinishTournamentComments(zebScript& script) {
    if (auto* caller = dynamic_cast<zebScript*>(script.GetClient())) {
        caller->SetTicks(0);
        caller->SetScript(nullptr);
    }
}

}  // namespace

void PokerTournamentComment_EndOfHandScript::ChangeState(int state) {
    zebScript::ChangeState(state);
    if (state == 0)
        SetNextStateTicks(1, 0);
    else
        FinishTournamentComments(*this);
}

void PokerTournamentComment_EndOfRoundScript::ChangeState(int state) {
    zebScript::ChangeState(state);
    switch (state) {
        case 0:
            counter_ = 0;
            SetNextStateTicks(1, 0);
            break;
        case 1: {
            const int seat = counter_++;
            // counter_ has already moved past seat, so seats 0 to 6 get a turn: seat 5 leaves 6
            // and repeats state 1, seat 6 leaves 7 and goes on to state 2, which finishes.
            SetNextState(counter_ <= 6 ? 1 : 2);
            if (pokerGame)
                pokerGame->DoTournamentComment_EndOfRound(this, seat);
            else
                SetTicks(0);
            break;
        }
        default: FinishTournamentComments(*this); break;
    }
}

void PokerTournamentComment_EndOfTournamentScript::ChangeState(int state) {
    zebScript::ChangeState(state);
    if (state == 0) {
        SetNextState(1);
        if (pokerGame)
            pokerGame->DoTournamentComment_EndOfTournament(this);
        else
            SetTicks(0);
    } else {
        FinishTournamentComments(*this);
    }
}

zebScript* MakePokerTournamentCommentScript(int situation) {
    switch (situation) {
        case 1: return new PokerTournamentComment_EndOfRoundScript;
        case 3: return new PokerTournamentComment_EndOfHandScript;
        case 4: return new PokerTournamentComment_EndOfTournamentScript;
        default: return nullptr;
    }
}
