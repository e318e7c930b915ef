#include "games/studtable/StudDisplay.h"

#include "games/studtable/StudActionDialog.h"
#include "games/studtable/StudState.h"

StudPlayerDisplay::StudPlayerDisplay(StudDisplay& display, int seat) : display_(display), seat_(seat) {}
StudPlayerDisplay::~StudPlayerDisplay() = default;
void StudPlayerDisplay::Init() {}
void StudPlayerDisplay::Show() {}
zebView* StudPlayerDisplay::GetCardView(int) { return nullptr; }

StudBetArea::StudBetArea(const StudLayout& layout, int index) : layout_(layout), index_(index) {}
int StudBetArea::GetChipView() { return layout_.chipView; }
int StudBetArea::GetBetX(int seat, int spot) { return GetBetXNoRandom(seat, spot); }
int StudBetArea::GetBetY(int seat, int spot) { return GetBetYNoRandom(seat, spot); }
int StudBetArea::GetBetTextX(int seat, int spot) { return GetBetXNoRandom(seat, spot); }
int StudBetArea::GetBetTextY(int seat, int spot) { return GetBetYNoRandom(seat, spot); }
int StudBetArea::GetBetXNoRandom(int, int) const { return 0; }
int StudBetArea::GetBetYNoRandom(int, int) const { return 0; }

void StudDealerDisplay::RestToReady(zebScript*) {}
void StudDealerDisplay::ReadyToRest(zebScript*) {}

StudDisplay::StudDisplay(StudState& state, StudGame& game, const StudLayout& layout)
    : state_(state), game_(game), layout_(layout) {}
StudDisplay::~StudDisplay() = default;
void StudDisplay::Init() {}
void StudDisplay::Show() {}
void StudDisplay::UpdateMenuItems() {}
void StudDisplay::ShowCard(int, int) {}
void StudDisplay::ShowBet(int, int) {}
int StudDisplay::GetCardX(int, int) const { return 0; }
int StudDisplay::GetCardY(int) const { return 0; }
int StudDisplay::GetCardView(int) const { return 0; }
int StudDisplay::GetCardCel(int, CardValue) const { return 0; }
int StudDisplay::GetBetResultCel(int) const { return 0; }
void StudDisplay::ShowActionDialog() {}
void StudDisplay::DeleteActionDialog() {}
void StudDisplay::ShowContinueDialog() {}
StudPlayerDisplay* StudDisplay::GetPlayerDisplay(int) { return nullptr; }
StudBetArea* StudDisplay::GetBetArea(int) { return nullptr; }
zebView* StudDisplay::GetResultMarker(int) { return nullptr; }
zebText* StudDisplay::GetHandLabel(int) { return nullptr; }
StudDealerDisplay* StudDisplay::GetDealer() { return nullptr; }
zebProp* StudDisplay::GetLeftHand() { return nullptr; }
zebProp* StudDisplay::GetRightHand() { return nullptr; }
zebProp* StudDisplay::GetDeck() { return nullptr; }
bool StudDisplay::DealerHandsVisible() { return false; }
