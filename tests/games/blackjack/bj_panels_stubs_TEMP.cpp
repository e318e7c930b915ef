// TEMPORARY: stand-ins for the table display's and the round flow's code
// until they land; deleted before the branch is merged.

#include "engine/core/zebPlane.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "games/blackjack/BlackjackDisplay.h"
#include "games/blackjack/BlackjackGame.h"
#include "games/blackjack/BlackjackGlobals.h"
#include "games/blackjack/BlackjackPanels.h"
#include "games/blackjack/BlackjackStage.h"
#include "games/blackjack/BlackjackState.h"

BlackjackPlayerDisplay::~BlackjackPlayerDisplay() {
    for (auto& hand : cards)
        for (zebView*& v : hand)
            if (v && v->GetPlane()) v->GetPlane()->DeleteView(v, -1);
}
void BlackjackPlayerDisplay::Init(int s) { seat = s; }
void BlackjackPlayerDisplay::ShowHand(int hand, bool faceUp) {
    if (!blackjackState || hand < 0 || hand > 3) return;
    for (int i = 0; i < blackjackState->GetNumCardsPlayerHasInHand(seat, hand); ++i) {
        if (!cards[hand][i]) cards[hand][i] = ZEBMainPlane()->AddView(nullptr, -1, 5001, 10 * i, 300, 60, 0, 255, false);
        cards[hand][i]->SetCel(faceUp ? 1 : kBlackjackCardBackCel);
        cards[hand][i]->Show();
    }
}

void BlackjackDealerDisplay::ReadyToRest(zebScript* script) {
    if (script) script->SetTicks(12);
}

BlackjackDisplay::~BlackjackDisplay() {
    for (auto*& p : players) {
        delete p;
        p = nullptr;
    }
    if (actionDialog) actionDialog->Delete();
    if (insuranceDialog) insuranceDialog->Delete();
    if (cardCountDialog) cardCountDialog->Delete();
    delete flickPad;
}

void BlackjackDisplay::Init() {
    zebPlane* plane = ZEBMainPlane();
    leftHalf = plane->AddViewAsProp(nullptr, -1, 5026, 0, 0, 150, nullptr, nullptr, 0, 255, false);
    rightHalf = plane->AddViewAsProp(nullptr, -1, 5027, 0, 0, 151, nullptr, nullptr, 0, 255, false);
    leftHalf->Hide();
    rightHalf->Hide();
    shuffleMarker = plane->AddView(nullptr, -1, kBlackjackShuffleMarkerDownView, 0, 0, 149, 0, 255, false);
    shuffleMarker->Hide();
    dealer = new BlackjackDealerDisplay;
    dealer->SetPlane(plane);
    dealer->Init();
    for (int s = 0; s < 5; ++s) {
        players[s] = new BlackjackPlayerDisplay;
        players[s]->Init(s);
    }
}

void BlackjackDisplay::Show() {}

BlackjackGame::BlackjackGame(BlackjackState& state, BlackjackAI& ai, BlackjackStage& stage)
    : state_(state), ai_(ai), stage_(stage) {}
BlackjackGame::~BlackjackGame() = default;

bool BlackjackGame::DoAction(int seat, int action, bool) {
    if (action == -1) action = state_.GetPendingAction();
    state_.SetPendingAction(action);
    actionInProgress = 1;
    const int hand = state_.GetActiveHand(seat);
    switch (action) {
        case 0: stage_.Cue(); break;
        case 1: stage_.ArmNextTick(); stage_.RunHitScript(); break;
        case 2: state_.DoubleDown(seat, hand); stage_.ShowTable(); stage_.ArmNextTick(); stage_.RunHitScript(); break;
        case 3: state_.SplitHand(seat, hand); stage_.ShowBetArea(seat); stage_.Cue(); break;
        case 4: state_.Surrender(seat); stage_.Cue(); break;
        default: break;
    }
    return true;
}

void BlackjackGame::HandleLineEvent(zebScript* caller) {
    const int line = state_.lineToSpeak;
    const int speaker = state_.playerToSpeak;
    state_.lineToSpeak = state_.playerToSpeak = -1;
    const int seat = state_.GetCurPlayerIndex();
    if (line == kLineHandTotal && speaker == kSpeakerDealer && seat >= 0)
        stage_.DealerSay(kDealerHardTotalBase, state_.GetFinalHandTotal(seat, -1), false, caller);
    else
        stage_.Resume(caller);
}
