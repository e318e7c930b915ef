/*
 * Turns menu choices into a machine type and a denomination index, and replaces a pair of words
 * the game can't play. Each game has its own two tables, searched by id; game 18 uses the
 * multi-hand ones and any other number the single-hand ones. The entry check takes both words
 * together, so one bad word resets the other too.
 */
#include "games/videopoker/VideoPokerEntryWords.h"

#include <iterator>

#include "platform/base/DebugLog.h"

namespace vp_entry_words {

struct MenuMachine {
    int menu;
    int machineType;
};

constexpr MenuMachine kSingleHandMenus[] = {
    {3208014, 3}, {3208015, 1}, {3208016, 0}, {3208017, 2}, {3208018, 4},
    {3208019, 7}, {3208020, 6}, {3208021, 5}, {3208022, 10},
};
constexpr MenuMachine kMultiHandMenus[] = {{3220014, 0}, {3220019, 5}, {3220020, 10}};

struct ItemCoin {
    int item;
    int denomination;
};

// A coin has the same index in both games ($25 is 6 in each), and the indexes have gaps, so they
// can't be worked out from the item ids.
constexpr ItemCoin kSingleHandCoins[] = {{3208023, 3}, {3208024, 4}, {3208025, 6}, {3208026, 8}};
constexpr ItemCoin kMultiHandCoins[] = {{3220021, 2}, {3220022, 3}, {3220023, 4}, {3220024, 6}, {3220025, 8}};

// The member pointers let one search serve both row types. No table holds a negative value, so -1
// can only mean that the key is absent.
template <typename Row, size_t N>
int Lookup(const Row (&rows)[N], int key, int Row::*keyField, int Row::*valueField) {
    for (const Row& row : rows)
        if (row.*keyField == key) return row.*valueField;
    return -1;
}

}  // namespace vp_entry_words

bool VideoPokerGamePlaysType(int game, int machineType) {
    if (game == kVPMultiGame) return machineType == 0 || machineType == 5 || machineType == 10;
    return machineType >= 0 && machineType <= 10;
}

bool IsVideoPokerDenomination(int denomination) {
    return denomination >= 0 && denomination < kVideoPokerDenominations;
}

VideoPokerWords CheckVideoPokerWords(int game, VideoPokerWords words) {
    const bool typeGood = VideoPokerGamePlaysType(game, words.machineType);
    const bool coinGood = IsVideoPokerDenomination(words.denomination);
    // Game 18 with type 3 and denomination 6 fails on the type alone, yet the $25 coin is dropped
    // as well.
    if (typeGood && coinGood) return words;
    DebugString("Video poker game %d entered with machine type %d and denomination %d; playing type 0 at $1\n", game,
                words.machineType, words.denomination);
    return VideoPokerWords{0, kVideoPokerDefaultDenomination};
}

int VideoPokerMachineForMenu(int game, int menu) {
    using namespace vp_entry_words;
    if (game == kVPMultiGame) return Lookup(kMultiHandMenus, menu, &MenuMachine::menu, &MenuMachine::machineType);
    return Lookup(kSingleHandMenus, menu, &MenuMachine::menu, &MenuMachine::machineType);
}

int VideoPokerDenominationForItem(int game, int item) {
    using namespace vp_entry_words;
    if (game == kVPMultiGame) return Lookup(kMultiHandCoins, item, &ItemCoin::item, &ItemCoin::denomination);
    return Lookup(kSingleHandCoins, item, &ItemCoin::item, &ItemCoin::denomination);
}
