#pragma once
// The rule set of a poker table: ten small integers on which the scripts,
// panels and computer players branch. Choosing a variant writes them from the
// variant table; the master game number (what the product shell asks the
// table to play) selects a variant or clears the set.

#include <cstdint>

class PokerGameRuleSet {
public:
    // The values the play code compares against; the others are plain numbers.
    enum GameNumberValue : int32_t { DRAW_5_CARD = 0 };
    enum GameTypeValue : int32_t { STUDPOKER = 1 };
    enum HighlowTypeValue : int32_t { HIGH = 0, LOW = 1, HIGHLOW = 2 };
    enum HighlowRulesValue : int32_t { NODECLARE_EIGHTSORBETTER = 1, DECLARE = 2 };
    enum WildCardRulesValue : int32_t { THE_BITCH_WILD = 2 };
    enum SuitSplitRulesValue : int32_t { RANDOM_SUITSPLIT = 1 };

    // Stores the variant and writes the other fields from its row. A variant
    // outside 0 to 22 is kept in the game-rules field and changes nothing else.
    void SetGameRules(int variant);

    // The rule-set half of choosing a master game number: -1 clears the set
    // to "no game", 0 to 6 choose that variant, anything else keeps the set.
    void ApplyMasterGameNumber(int master);

    // The play-script family for a master game number: the casino variants
    // decide it by themselves, every other master value reads the stored type.
    static int32_t GameTypeForMaster(int master, int32_t storedGameType);
    int32_t GetGameType(int master) const { return GameTypeForMaster(master, gameType_); }

    int32_t GetGameRules() const { return gameRules_; }
    int32_t GetGameNumber() const { return gameNumber_; }
    int32_t GetStoredGameType() const { return gameType_; }
    int32_t GetHighlowType() const { return highlowType_; }
    int32_t GetHighlowRules() const { return highlowRules_; }
    int32_t GetBettingRules() const { return bettingRules_; }
    int32_t GetWildCardRules() const { return wildCardRules_; }
    int32_t GetStudDealRules() const { return studDealRules_; }
    int32_t GetSuitSplitRules() const { return suitSplitRules_; }
    int32_t GetOpeningRules() const { return openingRules_; }

    void SetGameNumber(int32_t v) { gameNumber_ = v; }
    void SetGameType(int32_t v) { gameType_ = v; }
    void SetHighlowType(int32_t v) { highlowType_ = v; }
    void SetHighlowRules(int32_t v) { highlowRules_ = v; }
    void SetBettingRules(int32_t v) { bettingRules_ = v; }
    void SetWildCardRules(int32_t v) { wildCardRules_ = v; }
    void SetStudDealRules(int32_t v) { studDealRules_ = v; }
    void SetSuitSplitRules(int32_t v) { suitSplitRules_ = v; }
    void SetOpeningRules(int32_t v) { openingRules_ = v; }

    // Text identifier of the variant's name for the table; "" for a bad variant.
    const char* GetCurrentGameTextId() const;

private:
    int32_t gameRules_ = 0;
    int32_t gameNumber_ = 0;
    int32_t gameType_ = 0;
    int32_t highlowType_ = 0;
    int32_t highlowRules_ = 0;
    int32_t bettingRules_ = 0;
    int32_t wildCardRules_ = 0;
    int32_t studDealRules_ = 0;
    int32_t suitSplitRules_ = 0;
    int32_t openingRules_ = 0;
};
