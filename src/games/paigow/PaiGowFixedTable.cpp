#include "games/paigow/PaiGowTableView.h"

namespace {
bool ValidSeat(int seat) { return seat >= 0 && seat < kPaiGowHands; }
}  // namespace

PaiGowFixedTable::PaiGowFixedTable() {
    for (int s = 0; s < kPaiGowHands; ++s) {
        ClearHand(cards_[s], kPaiGowCardsPerHand);
        low_[s][0] = low_[s][1] = kNoCard;
        inGame_[s] = true;
    }
}

CardValue PaiGowFixedTable::GetPlayerCard(int seat, int i) const {
    if (!ValidSeat(seat) || i < 0 || i >= kPaiGowCardsPerHand) return kNoCard;
    return cards_[seat][i];
}

bool PaiGowFixedTable::PlayerInGame(int seat) const { return ValidSeat(seat) && inGame_[seat]; }

CardValue PaiGowFixedTable::GetLowCard(int seat, int which) const {
    if (!ValidSeat(seat) || which < 0 || which > 1) return kNoCard;
    return low_[seat][which];
}

void PaiGowFixedTable::SetHand(int seat, const CardValue* cards, int count) {
    if (!ValidSeat(seat)) return;
    for (int i = 0; i < kPaiGowCardsPerHand; ++i) cards_[seat][i] = (cards && i < count) ? cards[i] : kNoCard;
}

void PaiGowFixedTable::SetLowCards(int seat, CardValue low1, CardValue low2) {
    if (!ValidSeat(seat)) return;
    low_[seat][0] = low1;
    low_[seat][1] = low2;
}

void PaiGowFixedTable::SetInGame(int seat, bool inGame) {
    if (ValidSeat(seat)) inGame_[seat] = inGame;
}
