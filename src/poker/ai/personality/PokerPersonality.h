#pragma once
// A computer poker player's personality: its strategy profile, tournament
// thresholds, mood and bet sizing. Default-constructible and free of the
// table, the shell and the seat: what it must know of them comes through a
// PokerPersonalityContext the seat supplies.

#include <cstdint>

#include "poker/ai/personality/PokerStrategyProfiles.h"
#include "poker/ai/personality/PokerTournamentStrategyInfo.h"
#include "poker/ai/personality/PokerVariantStrategyInfo.h"

class PokerPersonalityContext;

class PokerPersonality {
public:
    PokerPersonality() = default;
    virtual ~PokerPersonality() = default;

    // Null: a computer seat outside tournaments, level 0, no tournament rows.
    void SetPersonalityContext(PokerPersonalityContext* context) { context_ = context; }
    PokerPersonalityContext* GetPersonalityContext() const { return context_; }

    // Strategy assignment.
    static bool IsValidAsPrimaryStrategy(int n);
    void SetPrimaryStrategy(int n);
    int GetPrimaryStrategy() const { return primaryStrategy_; }
    void SetSecondaryStrategy(int level);
    int GetSecondaryStrategy() const { return secondaryStrategy_; }
    void InitSecondaryStrategy();
    void SetStrategy(int index, int level);
    void SetStrategyInit();

    // Profile loaders; 0 draws a strategy of its own for each call.
    void SetLimitStrategy(short shStrategyID);
    void SetTxStrategy(short shStrategyID);
    void SetOmStrategy(short shStrategyID);
    void SetOmHiLoStrategy(short shStrategyID);
    void Set7StudStrategy(short shStrategyID);
    void Set7StudHiLoStrategy(short shStrategyID);
    void SetDrawStrategy(short shStrategyID);
    void SetLowballStrategy(short shStrategyID);
    void Set5StudStrategy(short shStrategyID);
    void SetCincinnatiStrategy(short shStrategyID);
    void SetCrissCrossStrategy(short shStrategyID);

    // The loaded data as stored (the memory estimates read some fields raw).
    const PokerVariantStrategyInfo& GetVariantStrategyInfo(PokerVariantFamily family) const;
    // Chance in percent of a bet band for aggressiveness 1..3; 0 outside.
    int16_t GetLimitBetChance(PokerLimitBand band, int aggressiveness) const;

    // Tournament thresholds.
    int32_t GetPreFlopCallThreshold() const { return thresholds_.PreFlopCallThreshold; }
    void SetPreFlopCallThreshold(int32_t v) { thresholds_.PreFlopCallThreshold = v; }
    int32_t GetCallThreshold() const { return thresholds_.CallThreshold; }
    void SetCallThreshold(int32_t v) { thresholds_.CallThreshold = v; }
    int32_t GetCallPercentage() const { return thresholds_.CallPercentage; }
    void SetCallPercentage(int32_t v) { thresholds_.CallPercentage = v; }
    int32_t GetFeelingLuckyThreshold() const { return thresholds_.FeelingLuckyThreshold; }
    void SetFeelingLuckyThreshold(int32_t v) { thresholds_.FeelingLuckyThreshold = v; }
    int32_t GetBluffThreshold() const { return thresholds_.BluffThreshold; }
    void SetBluffThreshold(int32_t v) { thresholds_.BluffThreshold = v; }
    int32_t GetBluffStrength() const { return thresholds_.BluffStrength; }
    void SetBluffStrength(int32_t v) { thresholds_.BluffStrength = v; }
    void SetRaiseThreshold(int32_t v) { thresholds_.RaiseThreshold = v; }
    void SetRaiseStrength(int32_t v) { thresholds_.RaiseStrength = v; }
    // Nine more when the flag is set outside casino lowball (rules 6), or clear in it.
    int32_t GetRaiseThreshold(bool flag, int gameRules) const;
    // One more when the flag is set.
    int32_t GetRaiseStrength(bool flag, int gameRules) const;
    bool GetIsFeelingLucky() const { return feelingLucky_ != 0; }
    void SetIsFeelingLucky(bool lucky) { feelingLucky_ = lucky ? 1 : 0; }

    // Home-betting bet sizing.
    void SetLimitBetOrRaiseAggressiveness(short a) { shLimitBetOrRaiseAggressiveness = a; }
    short GetLimitBetOrRaiseAggressiveness() const { return shLimitBetOrRaiseAggressiveness; }
    void SetDesiredLimitBetOrRaiseChips(long chips) { lDesiredLimitBetOrRaiseChips = static_cast<int32_t>(chips); }
    long GetDesiredLimitBetOrRaiseChips() const;
    // A bet in chips from lMin to lMax, drawn by the aggressiveness's bands.
    long GetLimitChipBet(long lMin, long lMax) const;

    // Mood for the hand: 0 normal, 1 leading a tournament, 2 trailing, 3 far behind.
    void EstablishMoodForHand();
    void SetMood(short mood) { mood_ = mood; }
    short GetMood() const { return mood_; }

    // Derived play parameters, one per row of the list.
#define POKER_DECLARE_Whole(name) short name() const;
#define POKER_DECLARE_Fraction(name) double name() const;
#define POKER_DECLARE_Magnitude(name) short name(short shMagnitude) const;
#define POKER_DERIVED(name, shape, family, field, rule, a, b, c) POKER_DECLARE_##shape(name)
#include "poker/ai/personality/PokerDerivedParameterList.h"
#undef POKER_DERIVED
#undef POKER_DECLARE_Whole
#undef POKER_DECLARE_Fraction
#undef POKER_DECLARE_Magnitude

    // Hand tables. Outside their tables they report and answer 0.
    double GetTxOwnUse(short shHandStrength, short shPlayerCount) const;
    int16_t GetDrawExpectedWin(short shHandIndex) const;
    int16_t GetLowballExpectedWin(short shHandIndex) const;

private:
    void LoadFamily(PokerVariantFamily family, short shStrategyID);
    PokerVariantStrategyInfo& Info(PokerVariantFamily family) { return sets_[static_cast<int>(family)]; }

    PokerPersonalityContext* context_ = nullptr;
    int16_t mood_ = 0;
    int32_t lDesiredLimitBetOrRaiseChips = 0;
    int16_t shLimitBetOrRaiseAggressiveness = 0;
    // [band][aggressiveness - 1], percent.
    int16_t limitBetChances_[kPokerLimitBands][kPokerLimitAggressions] = {};
    PokerVariantStrategyInfo sets_[kPokerVariantFamilyCount];
    int32_t primaryStrategy_ = 0;
    int32_t secondaryStrategy_ = 0;
    PokerTournamentStrategyInfo thresholds_;
    int32_t feelingLucky_ = 0;
};
