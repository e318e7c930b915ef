/*
 * Keeps the grid of extra hands and deals to it. Both deals rebuild the pool and let each active
 * hand draw from it in grid order, so hands may share cards with one another though none repeats a
 * card within itself. The first deal also fixes which hands belong to the round; the draw and the
 * later payout go by that record, even if the player's count changes in between.
 */
#include "games/videopoker/VPMultiStateExtraHands.h"

#include <cstring>
#include <utility>
#include <string>

#include "engine/core/zebGlue.h"
#include "games/videopoker/VideoPokerHand.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSRandom.h"

namespace {
// Row 3, column 3 of the 7 x 7 grid: 3 x 7 + 3.
constexpr int kGridCentre = 24;

// Radius 1 covers the middle 3 x 3 cells and radius 2 the middle 5 x 5.
bool InBlockAroundCentre(int hand, int radius) {
    const int row = hand / kVPGridSide;
    const int column = hand % kVPGridSide;
    return row >= 3 - radius && row <= 3 + radius && column >= 3 - radius && column <= 3 + radius;
}

bool Contains(const CardValue* cards, int n, CardValue card) {
    for (int i = 0; i < n; ++i)
        if (cards[i] == card) return true;
    return false;
}
}  // namespace

bool VPExtraHands::IsHandActive(int hand, bool lastGame) const {
    if (hand < 0 || hand >= kVPMaxExtraHands) return false;
    switch (lastGame ? numHandsLastGame : numHands) {
        case 0: return false;
        // The four direct neighbours of the centre: above, left, right and below.
        case 4: return hand == 17 || hand == 23 || hand == 25 || hand == 31;
        case 9: return InBlockAroundCentre(hand, 1);
        // A 5 x 5 block has 25 cells, so the centre is left out to make 24; the 3 x 3 block above
        // keeps it to reach 9.
        case 24: return hand != kGridCentre && InBlockAroundCentre(hand, 2);
        default: return true;
    }
}

// An unknown machine type gets the 52-card deck. Rebuilding also restores the deck's order, so a
// draw depends only on the generator's state and not on earlier shuffles. A null list is fine with
// n at 0, as Contains then reads nothing.
int VPExtraHands::BuildPool(int machineType, const CardValue* excluded, int n) {
    LogicalDeck full;
    full.Init(IsVideoPokerMachineType(machineType) ? GetVideoPokerDeckType(machineType) : DECK_52_ACE_HIGH);
    poolSize = 0;
    for (int i = 0; i < full.GetNumCards(); ++i)
        if (!Contains(excluded, n, full.GetCard(i))) pool[poolSize++] = full.GetCard(i);
    return poolSize;
}

void VPExtraHands::DrawFive(CardValue* out, OSRandom* random) {
    for (int p = 0; p < kVideoPokerCards; ++p) {
        // A pool with fewer than five cards leaves the remaining places empty.
        if (poolSize <= p) {
            out[p] = kNoCard;
            continue;
        }
        const int span = poolSize - p;
        // Picks only from p onward, so a card already drawn can't come again. With 47 cards the
        // first pick is from 0 to 46 and the second from 1 to 46. Swapping loses no card, so the
        // next hand can draw from the same pool without a rebuild.
        const int pick = p + (random ? static_cast<int>(random->GetRandom(static_cast<unsigned>(span))) : ::random(span));
        std::swap(pool[p], pool[pick]);
        out[p] = pool[p];
    }
}

void VPExtraHands::ClearHands() {
    for (int h = 0; h < kVPMaxExtraHands; ++h) {
        if (!IsHandActive(h, false)) continue;
        std::memset(cards[h], 0, sizeof cards[h]);
        std::memset(heldFlags[h], 0, sizeof heldFlags[h]);
    }
}

void VPExtraHands::DoFirstDealToHands(int machineType, OSRandom* random) {
    // Recorded before dealing; later calls to SetNumHands leave this round's hands as they were.
    numHandsLastGame = numHands;
    ClearHands();
    BuildPool(machineType, nullptr, 0);
    for (int h = 0; h < kVPMaxExtraHands; ++h) {
        if (!IsHandActive(h, false)) continue;
        DrawFive(cards[h], random);
    }
    DumpHands("First Deal");
}

void VPExtraHands::DoFinalDealToHands(int machineType, const CardValue* heldAtPlace, const CardValue* mainDealt,
                                      OSRandom* random) {
    BuildPool(machineType, mainDealt, kVideoPokerCards);
    for (int h = 0; h < kVPMaxExtraHands; ++h) {
        if (!IsHandActive(h, true)) continue;
        CardValue drawn[kVideoPokerCards];
        // Draws five cards even when fewer are needed, so the generator moves on equally whatever
        // is held, and the next hand's cards don't depend on the holds.
        DrawFive(drawn, random);
        int next = 0;
        for (int p = 0; p < kVideoPokerCards; ++p) {
            heldFlags[h][p] = heldAtPlace[p] != kNoCard;
            // With places 0 and 3 held, the first three drawn cards go to places 1, 2 and 4, and
            // the other two are not used.
            cards[h][p] = heldFlags[h][p] ? heldAtPlace[p] : drawn[next++];
        }
        if (!IsValidHand(h)) DebugString("Extra hand %d holds a card twice\n", h);
    }
    DumpHands("Final Deal");
}

CardValue VPExtraHands::GetCard(int hand, int place) const {
    if (hand < 0 || hand >= kVPMaxExtraHands || place < 0 || place >= kVideoPokerCards) return kNoCard;
    return cards[hand][place];
}

bool VPExtraHands::CardIsBeingHeld(int hand, int place) const {
    // GetCard checks the indexes first, so the flag is read only for a place on the grid.
    return GetCard(hand, place) != kNoCard && heldFlags[hand][place];
}

int VPExtraHands::GetHandSize(int hand) const {
    int n = 0;
    for (int p = 0; p < kVideoPokerCards; ++p) n += GetCard(hand, p) != kNoCard;
    return n;
}

bool VPExtraHands::IsValidHand(int hand) const {
    for (int p = 0; p < kVideoPokerCards; ++p) {
        const CardValue c = GetCard(hand, p);
        // Compares each card with those after it only; empty places may repeat. An index outside
        // the grid reads as empty, so such a hand counts as valid.
        if (c != kNoCard && Contains(&cards[hand][p + 1], kVideoPokerCards - p - 1, c)) return false;
    }
    return true;
}

// The ordering is left to VideoPokerDealtHand; the grid keeps its cards at their places, which the
// held flags rely on.
void VPExtraHands::GetSortedHand(int hand, CardValue* out) const {
    VideoPokerDealtHand sorted;
    for (int p = 0; p < kVideoPokerCards; ++p) sorted.AddCard(GetCard(hand, p));
    for (int p = 0; p < kVideoPokerCards; ++p) out[p] = sorted.Cards()[p];
}

void VPExtraHands::DumpHands(const char* title) const {
    // Returns before any text is built, which spares long simulations that cost too.
    if (!logging) return;
    DebugString("%s\n", title);
    for (int h = 0; h < kVPMaxExtraHands; ++h) {
        if (!IsHandActive(h, false)) continue;
        std::string line = "Hand " + std::to_string(h) + ": ";
        for (int p = 0; p < kVideoPokerCards; ++p) {
            const CardValue c = cards[h][p];
            char text[kCardDescriptionSize];
            line += c == kNoCard ? "EMPTY" : WriteCardDescription(text, GetRank(c), GetSuit(c), false);
            line += ",";
        }
        DebugString("%s\n", line.c_str());
    }
}
