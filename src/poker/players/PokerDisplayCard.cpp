/*
 * Makes a playing card's actor when asked, turns it to face or back, and deletes it with the card;
 * the pointer is fetched through its watch each time, since the plane may delete the actor first.
 */
#include "poker/players/PokerDisplayCard.h"

#include "casino/table/LiveFeature.h"

Card::~Card() { DeleteLiveFeature(view_, viewWatch_); }

CardView* Card::GetView() { return LiveFeature(view_, viewWatch_); }

void Card::InitCardView() {
    if (GetView()) return;
    auto* view = new CardView;
    view->Hide();
    view->SetView(kPokerCardView);
    view->SetCel(0);
    view->Init();
    KeepFeature(view_, viewWatch_, view);
}

void Card::ShowFaceAt(bool faceUp, int priority) {
    CardView* view = GetView();
    if (!view) return;
    view->SetView(kPokerCardView);
    view->SetCel(faceUp ? face_ : kPokerCardBackCel);
    view->SetPri(priority);
    view->Show();
}
