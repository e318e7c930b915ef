// TEMPORARY: stand-ins for the table display's code until it lands;
// deleted before the branch is merged.

#include "engine/core/zebPlane.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "games/blackjack/BlackjackDisplay.h"
#include "games/blackjack/BlackjackGlobals.h"
#include "games/blackjack/BlackjackPanels.h"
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
