/*
 * Picks the art and positions for a machine type from constant tables and turns a card into its
 * cel; every lookup by type passes through KnownType first.
 */
#include "games/videopoker/display/VideoPokerDisplayLayout.h"

#include "games/videopoker/VideoPokerHand.h"

namespace {

// One bit per machine type: 0x491 is 1024 + 128 + 16 + 1, so bits 10, 7, 4 and 0 are set.
constexpr int kModernTypesMask = 0x491;

const VideoPokerLayout kModernLayout = {
    true, 0, 3208024, 3208025, 194, {51, 160, 271, 381, 492}, 3208023, 3208019, 224, 3208026, 197, 3208017, 3208010, 3208018,
};

const VideoPokerLayout kOlderLayout = {
    false, 3208000, 80012, 3208001, 242, {114, 178, 242, 306, 370}, 80030, 80025, 280, 0, 324, 80011, 80003, 80013,
};

const int kLightViews[kNumVideoPokerMachineTypes] = {3208021, 80027, 80028, 80027, 3208021, 80026,
                                                     80026,   3208020, 80028, 80026, 3208022};
const int kMaskViews[kNumVideoPokerMachineTypes] = {80021, 80015, 80016, 80014, 80017, 80020,
                                                    80022, 80018, 80023, 80024, 80019};

// Keeps the shift and the array indexes in range, since an unknown type becomes 0 before it is
// used.
int KnownType(int machineType) { return IsVideoPokerMachineType(machineType) ? machineType : 0; }

}  // namespace

bool VideoPokerTypeHasModernLayout(int machineType) {
    return ((kModernTypesMask >> KnownType(machineType)) & 1) != 0;
}

const VideoPokerLayout& GetVideoPokerLayout(int machineType) {
    return VideoPokerTypeHasModernLayout(machineType) ? kModernLayout : kOlderLayout;
}

int GetVideoPokerMaskView(int machineType) { return kMaskViews[KnownType(machineType)]; }
int GetVideoPokerLightView(int machineType) { return kLightViews[KnownType(machineType)]; }

int GetVideoPokerCardCel(CardValue card) {
    if (card == kNoCard || card == kFaceDownCard) return kVideoPokerBackCel;
    const int rank = GetRank(card);
    if (rank == RANK_JOKER) return kVideoPokerJokerCel;
    const int faceRank = rank == RANK_ACE_HIGH ? 1 : rank;
    int block = 0;
    switch (GetSuit(card)) {
        case SUIT_SPADES: block = 0; break;
        case SUIT_CLUBS: block = 1; break;
        case SUIT_DIAMONDS: block = 2; break;
        case SUIT_HEARTS: block = 3; break;
        default: return kVideoPokerBackCel;
    }
    // Any other rank would land in a neighbouring suit's block, so it gets the back. The queen of
    // hearts passes as 12 + 39 - 1 = 50; an ace counts as 1 and so starts its block.
    if (faceRank < 1 || faceRank > 13) return kVideoPokerBackCel;
    return faceRank + 13 * block - 1;
}
