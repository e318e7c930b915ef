#pragma once
// One rule-set family's share of a strategy profile: the family's named
// parameters (signed 16-bit, as stored) and its hand tables. Each family fills
// only the fields of its own record; the rest stay 0.

#include <cstdint>

// The ten families, in the order a personality holds their sets.
enum class PokerVariantFamily : uint8_t {
    Tx,
    Om,
    OmHiLo,
    SevenStud,
    SevenStudHiLo,
    Draw,
    Lowball,
    FiveStud,
    Cincinnati,
    CrissCross,
};
constexpr int kPokerVariantFamilyCount = 10;

// Every parameter any family holds. The three-valued fields keep magnitude
// 3, 2, 1 next to each other in that order.
enum class PokerStrategyField : uint8_t {
    ExpectedUseBias,
    PreFlopAggressiveness,
    PreDrawAggressiveness,
    PreSplitAggressiveness,
    NoShowdownWinPercent,
    NoShowdownWinSuspicionLevel,
    ShowdownMemoryWeight,
    NoShowdownWinMemoryWeight,
    StraightFlushDrawEagerness,
    PreviousRoundRaiseRespect,
    PreviousRoundCallRespect,
    CurrentRoundRaiseRespect,
    CurrentRoundCallRespect,
    StandPatRespect,
    Draw1Respect,
    Draw2Respect,
    Draw3Respect,
    CallingStationTendency,
    BetLevel3,
    BetLevel2,
    BetLevel1,
    BetVariation,
    CallCaution,
    BettingChance3,
    BettingChance2,
    BettingChance1,
    DowngradeChance,
    ReevalChance,
    BluffAgainstCheck,
    BluffAgainstBetCaution,
    GeneralBluffLevel,
    ThreeFlushRespect,
    FourFlushRespect,
    PreFlopStraightCaution,
    PreFlopPairAggression,
    PreFlopFlushAggression,
    PreFlopHighCardAggression,
    PreFlopLowAggression,
    NutsFear,
    SecondBestBravado,
    ScrewTheNutsBravado,
    FirstRoundRaiseCaution,
    WillingnessToDraw2,
    ProgressiveAggression,
    DrawingHandAggressiveness,
    BothWaysAggressiveness,
    Count
};
constexpr int kPokerStrategyFieldCount = static_cast<int>(PokerStrategyField::Count);

// Hand-table sizes: hold'em strength classes 1-6 by players 2-8, the draw
// and lowball hand indexes.
constexpr int kPokerOwnUseClasses = 6;
constexpr int kPokerOwnUseCounts = 7;
constexpr int kPokerDrawExpectedWinSize = 32;
constexpr int kPokerLowballExpectedWinSize = 69;

struct PokerVariantStrategyInfo {
    int16_t shField[kPokerStrategyFieldCount] = {};
    // Hold'em only: percent of hands of class k + 1 played with n + 2 players.
    int16_t OwnUse[kPokerOwnUseClasses][kPokerOwnUseCounts] = {};
    // Draw (first 32 entries) and lowball: chance of winning in thousandths.
    int16_t ExpectedWin[kPokerLowballExpectedWinSize] = {};

    int16_t Get(PokerStrategyField f) const { return shField[static_cast<int>(f)]; }
    void Set(PokerStrategyField f, int16_t value) { shField[static_cast<int>(f)] = value; }
};
