/*
 * Keeps the machine type and denomination index within what the game can play, and turns menu and
 * item numbers into those words. A lookup without a match returns -1, which a caller must test for
 * before storing it.
 */
#include "games/videoblackjack/VideoBlackjackWords.h"

#include "games/videoblackjack/VideoBlackjackTypes.h"
#include "platform/base/DebugLog.h"

namespace {
constexpr int kDenominations = 12;

struct ItemCoin {
    int item;
    int denomination;
};
// The indices have gaps (3, 4, 6, 8), so they cannot be worked out from the item numbers.
constexpr ItemCoin kCoins[] = {
    {kVBItemOneDollar, 3}, {kVBItemFiveDollars, 4}, {kVBItemTwentyFiveDollars, 6}, {kVBItemHundredDollars, 8}};
}  // namespace

VideoBlackjackWords CheckVideoBlackjackWords(VideoBlackjackWords words) {
    const bool typeGood = words.machineType == kVBClassic || words.machineType == kVBSuper;
    const bool coinGood = words.denomination >= 0 && words.denomination < kDenominations;
    // One bad word replaces both: type 1 with denomination 12 comes back as type 0 with
    // denomination 3.
    if (typeGood && coinGood) return words;
    DebugString("Video blackjack entered with machine type %d and denomination %d; playing Classic at $1\n",
                words.machineType, words.denomination);
    return VideoBlackjackWords{kVBClassic, kVBDefaultDenomination};
}

int VideoBlackjackMachineForMenu(int menu) {
    if (menu == kVBMenuClassic) return kVBClassic;
    if (menu == kVBMenuSuper) return kVBSuper;
    return -1;
}

int VideoBlackjackDenominationForItem(int item) {
    for (const ItemCoin& coin : kCoins)
        if (coin.item == item) return coin.denomination;
    return -1;
}
