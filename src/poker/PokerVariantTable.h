#pragma once
// The 23 poker variants a table can play, with the rule values each one sets
// and the texts that name it. Variants 0 to 6 are the casino games, 7 to 13
// the same games with home betting, 14 to 22 the home-only games.

#include <cstdint>
#include <optional>

// One variant's row. A rule value of kLeaveAsIs means the variant keeps
// whatever the rule set held before.
struct PokerVariant {
    static constexpr int32_t kLeaveAsIs = -1;

    int32_t variant;
    const char* description;  // for debug output only
    int32_t gameNumber;
    int32_t gameType;
    int32_t highlowType;
    int32_t highlowRules;
    int32_t bettingRules;
    int32_t wildCardRules;
    int32_t studDealRules;
    int32_t suitSplitRules;
    int32_t openingRules;
    const char* gameNameId;        // the table's game-name text
    const char* dealPanelTitleId;  // the deal panel's title
};

constexpr int kPokerVariantCount = 23;

// Master game numbers: the variant the product shell asks for, plus these.
constexpr int kMasterGameNone = -1;
constexpr int kMasterGameDealersChoice = 23;

// The row of a variant, null outside 0 to 22.
const PokerVariant* FindPokerVariant(int variant);

// String identifier of the game-name text; "" for a variant outside 0 to 22.
const char* PokerGameNameTextId(int variant);

// What the deal panel shows for a master game number.
struct PokerDealPanelTitle {
    const char* titleId;
    int font;
    int x;
    int y;
    const char* homeGameLineId;  // "" for none
};

// Nothing (after an assertion) for a master number outside -1 to 23.
std::optional<PokerDealPanelTitle> PokerDealPanelTitleForMaster(int master);

// Index of the tournament that plays a variant; 0 after an assertion for a
// variant no tournament plays.
int ConvertNormalGameTypeToTournamentGameType(int variant);
