/*
 * Keeps the rule values and text identifiers of the poker variants in one constant table and
 * answers lookups from it. A variant number is its row's index, so the rows must stay in numeric
 * order, and the tournament conversion relies on variants 7 to 13 repeating the games of 0 to 6 in
 * the same order. A number outside a lookup's range gives null, an empty text, nothing or 0.
 */
#include "poker/PokerVariantTable.h"

#include "poker/PokerAssert.h"

namespace {

// Appears in two columns only: the high-low rules, where h/l is not 2, and stud, where type is not
// 1.
constexpr int32_t X = PokerVariant::kLeaveAsIs;

// clang-format off
constexpr PokerVariant kVariants[kPokerVariantCount] = {
//   #   description                                fam type h/l rules bet wild stud split open
    { 0, "Texas hold'em",                            3, 2, 0, X, 0, 0, X, 0, 0, "SID_POKER_TEXASHOLDEM",           "SID_POKER_TEXASHOLDEM"},
    { 1, "Omaha",                                    4, 2, 0, X, 0, 0, X, 0, 0, "SID_POKER_OMAHAHOLDEM",           "SID_POKER_OMAHAHOLDEM"},
    { 2, "Omaha high-low",                           4, 2, 2, 1, 0, 0, X, 0, 0, "SID_POKER_OMAHAHOLDEMHILO",       "SID_POKER_OMAHAHOLDEMHILO"},
    { 3, "seven-card stud",                          1, 1, 0, X, 0, 0, 0, 0, 0, "SID_POKER_7CARDSTUD",             "SID_POKER_7CARDSTUD"},
    { 4, "seven-card stud high-low",                 1, 1, 2, 0, 0, 0, 0, 0, 0, "SID_POKER_7CARDSTUDHILO",         "SID_POKER_7CARDSTUDHILO"},
    { 5, "five-card draw",                           0, 0, 0, X, 0, 0, X, 0, 0, "SID_POKER_5CARDDRAW",             "SID_POKER_5CARDDRAW"},
    { 6, "lowball (five-card draw)",                 0, 0, 1, X, 0, 0, X, 0, 0, "SID_POKER_5CARDDRAWLOWBALL",      "SID_POKER_5CARDDRAWLOWBALL"},
    { 7, "Texas hold'em",                            3, 2, 0, X, 1, 0, X, 0, 0, "SID_POKER_TEXASHOLDEM",           "SID_POKER_TEXASHOLDEM"},
    { 8, "Omaha",                                    4, 2, 0, X, 1, 0, X, 0, 0, "SID_POKER_OMAHAHOLDEM",           "SID_POKER_OMAHAHOLDEM"},
    { 9, "Omaha high-low",                           4, 2, 2, 1, 1, 0, X, 0, 0, "SID_POKER_OMAHAHOLDEMHILO",       "SID_POKER_OMAHAHOLDEMHILO"},
    {10, "seven-card stud",                          1, 1, 0, X, 1, 0, 0, 0, 0, "SID_POKER_7CARDSTUD",             "SID_POKER_7CARDSTUD"},
    {11, "seven-card stud high-low",                 1, 1, 2, 0, 1, 0, 0, 0, 0, "SID_POKER_7CARDSTUDHILO",         "SID_POKER_7CARDSTUDHILO"},
    {12, "five-card draw",                           0, 0, 0, X, 1, 0, X, 0, 0, "SID_POKER_5CARDDRAW",             "SID_POKER_5CARDDRAW"},
    {13, "lowball",                                  0, 0, 1, X, 1, 0, X, 0, 0, "SID_POKER_5CARDDRAWLOWBALL",      "SID_POKER_5CARDDRAWLOWBALL"},
    {14, "five-card draw, jacks or better to open",  0, 0, 0, X, 1, 0, X, 0, 1, "SID_POKER_5CARDDRAWJACKSORBETTER", "SID_POKER_5CARDDRAWJACKS"},
    {15, "five-card stud",                           2, 1, 0, X, 1, 0, 0, 0, 0, "SID_POKER_5CARDSTUD",             "SID_POKER_5CARDSTUD"},
    {16, "baseball",                                 1, 1, 0, X, 1, 1, 1, 0, 0, "SID_POKER_BASEBALL",              "SID_POKER_BASEBALL"},
    {17, "high chicago",                             1, 1, 0, X, 1, 0, 0, 4, 0, "SID_POKER_HIGHCHICAGO",           "SID_POKER_HIGHCHICAGO"},
    {18, "murder",                                   1, 1, 0, X, 1, 2, 2, 3, 0, "SID_POKER_MURDER",                "SID_POKER_MURDER"},
    {19, "the bitch",                                1, 1, 0, X, 1, 0, 2, 2, 0, "SID_POKER_THEBITCH",              "SID_POKER_THEBITCH"},
    {20, "Cincinnati",                               5, 2, 0, X, 1, 0, X, 1, 0, "SID_POKER_CINCINNATI",            "SID_POKER_CINCINNATI"},
    {21, "criss-cross",                              6, 2, 2, 2, 1, 0, X, 0, 0, "SID_POKER_CRISSCROSS1",           "SID_POKER_CRISSCROSS"},
    {22, "pass the trash",                           7, 1, 2, 2, 1, 0, 0, 0, 0, "SID_POKER_PASSTHETRASH",          "SID_POKER_PASSTHETRASH"},
};
// clang-format on

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// must not free it. Master number 23, dealer's choice, has no row and gives null.
const PokerVariant* FindPokerVariant(int variant) {
    if (variant < 0 || variant >= kPokerVariantCount) return nullptr;
    return &kVariants[variant];
}

const char* PokerGameNameTextId(int variant) {
    const PokerVariant* row = FindPokerVariant(variant);
    return row ? row->gameNameId : "";
}

// Picks font, position and home-game line by number range; only the title varies within a range.
// It comes from the row's second text, which differs from the game name in rows 14 and 21.
std::optional<PokerDealPanelTitle> PokerDealPanelTitleForMaster(int master) {
    if (master == kMasterGameNone) return PokerDealPanelTitle{"SID_POKER_5CARDDRAW", 32, 0, 0, ""};
    if (master >= 0 && master <= 6) return PokerDealPanelTitle{kVariants[master].dealPanelTitleId, 31, 0, 3, ""};
    // The bound ends at 22: 23 equals the row count and would read past the table, so the next
    // test takes it.
    if (master >= 7 && master < kPokerVariantCount)
        return PokerDealPanelTitle{kVariants[master].dealPanelTitleId, 32, 0, 0, "SID_POKER_FRIDAYNIGHT"};
    if (master == kMasterGameDealersChoice)
        return PokerDealPanelTitle{"SID_POKER_DEALERSCHOICE", 32, 0, 0, "SID_POKER_FRIDAYNIGHT"};
    PokerCheck(false, "0");
    return std::nullopt;
}

int ConvertNormalGameTypeToTournamentGameType(int variant) {
    // Casino variant 0..6 and its home twin 7..13 play the same tournament.
    static constexpr int kTournamentOfCasinoVariant[7] = {0, 6, 2, 7, 1, 5, 3};
    // The remainder folds each home twin onto its casino game: 10 % 7 is 3, so variants 3 and 10
    // both give 7. The range test must come first, because -1 % 7 is -1 and would index before the
    // array.
    if (variant >= 0 && variant <= 13) return kTournamentOfCasinoVariant[variant % 7];
    // Variants 14 to 22 end here too. The 0 is also the proper answer for variants 0 and 7, so a
    // caller can't tell a failure by the value.
    PokerCheck(false, "false");
    return 0;
}
