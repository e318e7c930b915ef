/*
 * Pins the numbers behind the ten strategies by adding each one up over strategies 1 to 10 and
 * comparing the total with a stored sum. One test loads a single family's profile through that
 * family's own setter and reads one field per row; the other loads whole personalities and adds up
 * the limit chances, the OwnUse values and the two expected-win tables. The stored sums are
 * expected results, so a deliberate change to a strategy's value must be matched here. Both tests
 * also require that loading and reading log no assertion.
 */
#include <gtest/gtest.h>

#include "PersonalityTestSupport.h"
#include "poker/ai/personality/PokerHandTables.h"

using namespace pokertest;

namespace {

using Loader = void (PokerPersonality::*)(short);

// Indexed by the numeric value of PokerVariantFamily, so the setters must stand in the order of
// that enum; with two of them swapped, a row would load one family's profile and then read another
// family's set. The length is fixed by the family count, so a family added to the enum without a
// setter here would compile, leave a null member pointer in the last slot, and make the call
// through it undefined.
constexpr Loader kLoaders[kPokerVariantFamilyCount] = {
    &PokerPersonality::SetTxStrategy,        &PokerPersonality::SetOmStrategy,
    &PokerPersonality::SetOmHiLoStrategy,    &PokerPersonality::Set7StudStrategy,
    &PokerPersonality::Set7StudHiLoStrategy, &PokerPersonality::SetDrawStrategy,
    &PokerPersonality::SetLowballStrategy,   &PokerPersonality::Set5StudStrategy,
    &PokerPersonality::SetCincinnatiStrategy, &PokerPersonality::SetCrissCrossStrategy,
};

// Turns a row's family into the setter that loads it. The enum value goes straight in as the
// index, so it has to be one of the real families, not a count or an end marker.
Loader LoaderOf(PokerVariantFamily family) { return kLoaders[static_cast<int>(family)]; }

// Each field's total over strategies 1 to 10: a slip in one profile value shows here.
struct FieldSum {
    // Chooses both the setter that is called and the stored set that is read afterwards, so a row
    // cannot load one family and check another as long as kLoaders keeps the enum's order.
    PokerVariantFamily family;
    // Names the stored value to read. It is read as the profile holds it, before any shift by
    // mood, so the sums do not depend on the rules of the getters.
    PokerStrategyField field;
    // The total of ten values, one per strategy, so a tenth of it is the mean: a BettingChance3
    // sum of 790 means 79 on average.
    int sum;
};
// A total moves by exactly the amount one value moves: lowering one strategy's Tx BettingChance3
// by 5 turns 790 into 785. After a deliberate change, adjust the row by that difference instead of
// copying the new total, or an accidental change made at the same time is accepted with it. Only
// the fields listed under a family are checked; OmHiLo has no bet level rows, for example, and
// Lowball has no Draw3Respect row. A field newly filled in a profile therefore needs a row of its
// own.
const FieldSum kFieldSums[] = {
    // Tx
    {PokerVariantFamily::Tx, PokerStrategyField::ExpectedUseBias, 217},
    {PokerVariantFamily::Tx, PokerStrategyField::PreFlopAggressiveness, 55},
    {PokerVariantFamily::Tx, PokerStrategyField::NoShowdownWinPercent, 321},
    {PokerVariantFamily::Tx, PokerStrategyField::NoShowdownWinSuspicionLevel, 476},
    {PokerVariantFamily::Tx, PokerStrategyField::ShowdownMemoryWeight, 124},
    {PokerVariantFamily::Tx, PokerStrategyField::NoShowdownWinMemoryWeight, 335},
    {PokerVariantFamily::Tx, PokerStrategyField::StraightFlushDrawEagerness, 428},
    {PokerVariantFamily::Tx, PokerStrategyField::PreviousRoundRaiseRespect, 130},
    {PokerVariantFamily::Tx, PokerStrategyField::PreviousRoundCallRespect, 47},
    {PokerVariantFamily::Tx, PokerStrategyField::CurrentRoundRaiseRespect, 238},
    {PokerVariantFamily::Tx, PokerStrategyField::CurrentRoundCallRespect, 82},
    {PokerVariantFamily::Tx, PokerStrategyField::CallingStationTendency, 229},
    {PokerVariantFamily::Tx, PokerStrategyField::BetLevel3, 392},
    {PokerVariantFamily::Tx, PokerStrategyField::BetLevel2, 256},
    {PokerVariantFamily::Tx, PokerStrategyField::BetLevel1, 144},
    {PokerVariantFamily::Tx, PokerStrategyField::BetVariation, 285},
    {PokerVariantFamily::Tx, PokerStrategyField::CallCaution, 48},
    {PokerVariantFamily::Tx, PokerStrategyField::BettingChance3, 790},
    {PokerVariantFamily::Tx, PokerStrategyField::BettingChance2, 495},
    {PokerVariantFamily::Tx, PokerStrategyField::BettingChance1, 275},
    {PokerVariantFamily::Tx, PokerStrategyField::DowngradeChance, 488},
    {PokerVariantFamily::Tx, PokerStrategyField::ReevalChance, 295},
    {PokerVariantFamily::Tx, PokerStrategyField::BluffAgainstCheck, 35},
    {PokerVariantFamily::Tx, PokerStrategyField::BluffAgainstBetCaution, 44},
    {PokerVariantFamily::Tx, PokerStrategyField::GeneralBluffLevel, 580},
    {PokerVariantFamily::Tx, PokerStrategyField::ThreeFlushRespect, 167},
    {PokerVariantFamily::Tx, PokerStrategyField::FourFlushRespect, 530},
    // Om
    {PokerVariantFamily::Om, PokerStrategyField::PreFlopAggressiveness, 197},
    {PokerVariantFamily::Om, PokerStrategyField::NoShowdownWinPercent, 326},
    {PokerVariantFamily::Om, PokerStrategyField::NoShowdownWinSuspicionLevel, 485},
    {PokerVariantFamily::Om, PokerStrategyField::NoShowdownWinMemoryWeight, 169},
    {PokerVariantFamily::Om, PokerStrategyField::PreviousRoundRaiseRespect, 760},
    {PokerVariantFamily::Om, PokerStrategyField::PreviousRoundCallRespect, 231},
    {PokerVariantFamily::Om, PokerStrategyField::CurrentRoundRaiseRespect, 3775},
    {PokerVariantFamily::Om, PokerStrategyField::CurrentRoundCallRespect, 1620},
    {PokerVariantFamily::Om, PokerStrategyField::CallingStationTendency, 246},
    {PokerVariantFamily::Om, PokerStrategyField::BetLevel3, 362},
    {PokerVariantFamily::Om, PokerStrategyField::BetLevel2, 229},
    {PokerVariantFamily::Om, PokerStrategyField::BetLevel1, 101},
    {PokerVariantFamily::Om, PokerStrategyField::BetVariation, 280},
    {PokerVariantFamily::Om, PokerStrategyField::CallCaution, 48},
    {PokerVariantFamily::Om, PokerStrategyField::BettingChance3, 805},
    {PokerVariantFamily::Om, PokerStrategyField::BettingChance2, 620},
    {PokerVariantFamily::Om, PokerStrategyField::BettingChance1, 420},
    {PokerVariantFamily::Om, PokerStrategyField::DowngradeChance, 675},
    {PokerVariantFamily::Om, PokerStrategyField::ReevalChance, 473},
    {PokerVariantFamily::Om, PokerStrategyField::BluffAgainstCheck, 45},
    {PokerVariantFamily::Om, PokerStrategyField::BluffAgainstBetCaution, 44},
    {PokerVariantFamily::Om, PokerStrategyField::GeneralBluffLevel, 600},
    {PokerVariantFamily::Om, PokerStrategyField::PreFlopStraightCaution, 510},
    {PokerVariantFamily::Om, PokerStrategyField::PreFlopPairAggression, 14},
    {PokerVariantFamily::Om, PokerStrategyField::PreFlopFlushAggression, 10},
    {PokerVariantFamily::Om, PokerStrategyField::PreFlopHighCardAggression, 9},
    {PokerVariantFamily::Om, PokerStrategyField::NutsFear, 110},
    {PokerVariantFamily::Om, PokerStrategyField::SecondBestBravado, 495},
    {PokerVariantFamily::Om, PokerStrategyField::ScrewTheNutsBravado, 197},
    // OmHiLo
    {PokerVariantFamily::OmHiLo, PokerStrategyField::PreFlopAggressiveness, 202},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::NoShowdownWinPercent, 215},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::NoShowdownWinSuspicionLevel, 373},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::NoShowdownWinMemoryWeight, 149},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::PreviousRoundRaiseRespect, 658},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::PreviousRoundCallRespect, 227},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::CurrentRoundRaiseRespect, 3225},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::CurrentRoundCallRespect, 1625},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::CallingStationTendency, 246},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::CallCaution, 46},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::BettingChance3, 805},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::BettingChance2, 620},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::BettingChance1, 430},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::DowngradeChance, 675},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::ReevalChance, 473},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::BluffAgainstCheck, 44},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::BluffAgainstBetCaution, 44},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::GeneralBluffLevel, 600},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::PreFlopStraightCaution, 497},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::PreFlopPairAggression, 13},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::PreFlopFlushAggression, 9},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::PreFlopHighCardAggression, 9},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::PreFlopLowAggression, 22},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::NutsFear, 51},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::SecondBestBravado, 495},
    {PokerVariantFamily::OmHiLo, PokerStrategyField::ScrewTheNutsBravado, 198},
    // 7Stud
    {PokerVariantFamily::SevenStud, PokerStrategyField::NoShowdownWinPercent, 740},
    {PokerVariantFamily::SevenStud, PokerStrategyField::NoShowdownWinSuspicionLevel, 990},
    {PokerVariantFamily::SevenStud, PokerStrategyField::NoShowdownWinMemoryWeight, 272},
    {PokerVariantFamily::SevenStud, PokerStrategyField::PreviousRoundRaiseRespect, 118},
    {PokerVariantFamily::SevenStud, PokerStrategyField::PreviousRoundCallRespect, 42},
    {PokerVariantFamily::SevenStud, PokerStrategyField::CurrentRoundRaiseRespect, 342},
    {PokerVariantFamily::SevenStud, PokerStrategyField::CurrentRoundCallRespect, 102},
    {PokerVariantFamily::SevenStud, PokerStrategyField::CallingStationTendency, 219},
    {PokerVariantFamily::SevenStud, PokerStrategyField::BetLevel3, 371},
    {PokerVariantFamily::SevenStud, PokerStrategyField::BetLevel2, 236},
    {PokerVariantFamily::SevenStud, PokerStrategyField::BetLevel1, 110},
    {PokerVariantFamily::SevenStud, PokerStrategyField::BetVariation, 282},
    {PokerVariantFamily::SevenStud, PokerStrategyField::CallCaution, 47},
    {PokerVariantFamily::SevenStud, PokerStrategyField::BettingChance3, 778},
    {PokerVariantFamily::SevenStud, PokerStrategyField::BettingChance2, 525},
    {PokerVariantFamily::SevenStud, PokerStrategyField::BettingChance1, 286},
    {PokerVariantFamily::SevenStud, PokerStrategyField::DowngradeChance, 680},
    {PokerVariantFamily::SevenStud, PokerStrategyField::ReevalChance, 440},
    {PokerVariantFamily::SevenStud, PokerStrategyField::BluffAgainstCheck, 35},
    {PokerVariantFamily::SevenStud, PokerStrategyField::BluffAgainstBetCaution, 44},
    {PokerVariantFamily::SevenStud, PokerStrategyField::GeneralBluffLevel, 610},
    {PokerVariantFamily::SevenStud, PokerStrategyField::FirstRoundRaiseCaution, 44},
    // 7StudHiLo
    {PokerVariantFamily::SevenStudHiLo, PokerStrategyField::NoShowdownWinPercent, 525},
    {PokerVariantFamily::SevenStudHiLo, PokerStrategyField::NoShowdownWinSuspicionLevel, 780},
    {PokerVariantFamily::SevenStudHiLo, PokerStrategyField::NoShowdownWinMemoryWeight, 229},
    {PokerVariantFamily::SevenStudHiLo, PokerStrategyField::PreviousRoundRaiseRespect, 50},
    {PokerVariantFamily::SevenStudHiLo, PokerStrategyField::PreviousRoundCallRespect, 17},
    {PokerVariantFamily::SevenStudHiLo, PokerStrategyField::CurrentRoundRaiseRespect, 203},
    {PokerVariantFamily::SevenStudHiLo, PokerStrategyField::CurrentRoundCallRespect, 81},
    {PokerVariantFamily::SevenStudHiLo, PokerStrategyField::CallingStationTendency, 223},
    {PokerVariantFamily::SevenStudHiLo, PokerStrategyField::BetLevel3, 409},
    {PokerVariantFamily::SevenStudHiLo, PokerStrategyField::BetLevel2, 245},
    {PokerVariantFamily::SevenStudHiLo, PokerStrategyField::BetLevel1, 111},
    {PokerVariantFamily::SevenStudHiLo, PokerStrategyField::BetVariation, 277},
    {PokerVariantFamily::SevenStudHiLo, PokerStrategyField::CallCaution, 31},
    {PokerVariantFamily::SevenStudHiLo, PokerStrategyField::BettingChance3, 748},
    {PokerVariantFamily::SevenStudHiLo, PokerStrategyField::BettingChance2, 505},
    {PokerVariantFamily::SevenStudHiLo, PokerStrategyField::BettingChance1, 255},
    {PokerVariantFamily::SevenStudHiLo, PokerStrategyField::DowngradeChance, 690},
    {PokerVariantFamily::SevenStudHiLo, PokerStrategyField::ReevalChance, 442},
    {PokerVariantFamily::SevenStudHiLo, PokerStrategyField::BluffAgainstCheck, 33},
    {PokerVariantFamily::SevenStudHiLo, PokerStrategyField::BluffAgainstBetCaution, 44},
    {PokerVariantFamily::SevenStudHiLo, PokerStrategyField::GeneralBluffLevel, 612},
    {PokerVariantFamily::SevenStudHiLo, PokerStrategyField::FirstRoundRaiseCaution, 24},
    // Draw
    {PokerVariantFamily::Draw, PokerStrategyField::PreDrawAggressiveness, 55},
    {PokerVariantFamily::Draw, PokerStrategyField::NoShowdownWinPercent, 321},
    {PokerVariantFamily::Draw, PokerStrategyField::NoShowdownWinSuspicionLevel, 476},
    {PokerVariantFamily::Draw, PokerStrategyField::NoShowdownWinMemoryWeight, 335},
    {PokerVariantFamily::Draw, PokerStrategyField::PreviousRoundRaiseRespect, 225},
    {PokerVariantFamily::Draw, PokerStrategyField::PreviousRoundCallRespect, 148},
    {PokerVariantFamily::Draw, PokerStrategyField::CurrentRoundRaiseRespect, 314},
    {PokerVariantFamily::Draw, PokerStrategyField::CurrentRoundCallRespect, 204},
    {PokerVariantFamily::Draw, PokerStrategyField::StandPatRespect, 2060},
    {PokerVariantFamily::Draw, PokerStrategyField::Draw1Respect, 860},
    {PokerVariantFamily::Draw, PokerStrategyField::Draw2Respect, 1445},
    {PokerVariantFamily::Draw, PokerStrategyField::Draw3Respect, 400},
    {PokerVariantFamily::Draw, PokerStrategyField::CallingStationTendency, 229},
    {PokerVariantFamily::Draw, PokerStrategyField::BetLevel3, 391},
    {PokerVariantFamily::Draw, PokerStrategyField::BetLevel2, 239},
    {PokerVariantFamily::Draw, PokerStrategyField::BetLevel1, 84},
    {PokerVariantFamily::Draw, PokerStrategyField::BetVariation, 300},
    {PokerVariantFamily::Draw, PokerStrategyField::CallCaution, 48},
    {PokerVariantFamily::Draw, PokerStrategyField::BettingChance3, 790},
    {PokerVariantFamily::Draw, PokerStrategyField::BettingChance2, 495},
    {PokerVariantFamily::Draw, PokerStrategyField::BettingChance1, 275},
    {PokerVariantFamily::Draw, PokerStrategyField::DowngradeChance, 630},
    {PokerVariantFamily::Draw, PokerStrategyField::ReevalChance, 585},
    {PokerVariantFamily::Draw, PokerStrategyField::BluffAgainstCheck, 35},
    {PokerVariantFamily::Draw, PokerStrategyField::BluffAgainstBetCaution, 400},
    {PokerVariantFamily::Draw, PokerStrategyField::GeneralBluffLevel, 573},
    {PokerVariantFamily::Draw, PokerStrategyField::WillingnessToDraw2, 30},
    {PokerVariantFamily::Draw, PokerStrategyField::ProgressiveAggression, 520},
    // Lowball
    {PokerVariantFamily::Lowball, PokerStrategyField::PreDrawAggressiveness, 55},
    {PokerVariantFamily::Lowball, PokerStrategyField::NoShowdownWinPercent, 321},
    {PokerVariantFamily::Lowball, PokerStrategyField::NoShowdownWinSuspicionLevel, 476},
    {PokerVariantFamily::Lowball, PokerStrategyField::NoShowdownWinMemoryWeight, 335},
    {PokerVariantFamily::Lowball, PokerStrategyField::PreviousRoundRaiseRespect, 665},
    {PokerVariantFamily::Lowball, PokerStrategyField::PreviousRoundCallRespect, 296},
    {PokerVariantFamily::Lowball, PokerStrategyField::CurrentRoundRaiseRespect, 935},
    {PokerVariantFamily::Lowball, PokerStrategyField::CurrentRoundCallRespect, 408},
    {PokerVariantFamily::Lowball, PokerStrategyField::StandPatRespect, 523},
    {PokerVariantFamily::Lowball, PokerStrategyField::Draw1Respect, 218},
    {PokerVariantFamily::Lowball, PokerStrategyField::Draw2Respect, 105},
    {PokerVariantFamily::Lowball, PokerStrategyField::CallingStationTendency, 229},
    {PokerVariantFamily::Lowball, PokerStrategyField::BetLevel3, 391},
    {PokerVariantFamily::Lowball, PokerStrategyField::BetLevel2, 239},
    {PokerVariantFamily::Lowball, PokerStrategyField::BetLevel1, 84},
    {PokerVariantFamily::Lowball, PokerStrategyField::BetVariation, 300},
    {PokerVariantFamily::Lowball, PokerStrategyField::CallCaution, 48},
    {PokerVariantFamily::Lowball, PokerStrategyField::BettingChance3, 790},
    {PokerVariantFamily::Lowball, PokerStrategyField::BettingChance2, 495},
    {PokerVariantFamily::Lowball, PokerStrategyField::BettingChance1, 275},
    {PokerVariantFamily::Lowball, PokerStrategyField::DowngradeChance, 630},
    {PokerVariantFamily::Lowball, PokerStrategyField::ReevalChance, 585},
    {PokerVariantFamily::Lowball, PokerStrategyField::BluffAgainstCheck, 68},
    {PokerVariantFamily::Lowball, PokerStrategyField::BluffAgainstBetCaution, 400},
    {PokerVariantFamily::Lowball, PokerStrategyField::GeneralBluffLevel, 288},
    // 5Stud
    {PokerVariantFamily::FiveStud, PokerStrategyField::NoShowdownWinPercent, 740},
    {PokerVariantFamily::FiveStud, PokerStrategyField::NoShowdownWinSuspicionLevel, 990},
    {PokerVariantFamily::FiveStud, PokerStrategyField::NoShowdownWinMemoryWeight, 546},
    {PokerVariantFamily::FiveStud, PokerStrategyField::PreviousRoundRaiseRespect, 119},
    {PokerVariantFamily::FiveStud, PokerStrategyField::PreviousRoundCallRespect, 42},
    {PokerVariantFamily::FiveStud, PokerStrategyField::CurrentRoundRaiseRespect, 353},
    {PokerVariantFamily::FiveStud, PokerStrategyField::CurrentRoundCallRespect, 118},
    {PokerVariantFamily::FiveStud, PokerStrategyField::CallingStationTendency, 229},
    {PokerVariantFamily::FiveStud, PokerStrategyField::BetLevel3, 381},
    {PokerVariantFamily::FiveStud, PokerStrategyField::BetLevel2, 244},
    {PokerVariantFamily::FiveStud, PokerStrategyField::BetLevel1, 111},
    {PokerVariantFamily::FiveStud, PokerStrategyField::BetVariation, 280},
    {PokerVariantFamily::FiveStud, PokerStrategyField::CallCaution, 47},
    {PokerVariantFamily::FiveStud, PokerStrategyField::BettingChance3, 763},
    {PokerVariantFamily::FiveStud, PokerStrategyField::BettingChance2, 530},
    {PokerVariantFamily::FiveStud, PokerStrategyField::BettingChance1, 293},
    {PokerVariantFamily::FiveStud, PokerStrategyField::DowngradeChance, 690},
    {PokerVariantFamily::FiveStud, PokerStrategyField::ReevalChance, 440},
    {PokerVariantFamily::FiveStud, PokerStrategyField::BluffAgainstCheck, 35},
    {PokerVariantFamily::FiveStud, PokerStrategyField::BluffAgainstBetCaution, 44},
    {PokerVariantFamily::FiveStud, PokerStrategyField::GeneralBluffLevel, 308},
    {PokerVariantFamily::FiveStud, PokerStrategyField::FirstRoundRaiseCaution, 45},
    // Cincinnati
    {PokerVariantFamily::Cincinnati, PokerStrategyField::PreSplitAggressiveness, 55},
    {PokerVariantFamily::Cincinnati, PokerStrategyField::NoShowdownWinPercent, 321},
    {PokerVariantFamily::Cincinnati, PokerStrategyField::NoShowdownWinSuspicionLevel, 476},
    {PokerVariantFamily::Cincinnati, PokerStrategyField::NoShowdownWinMemoryWeight, 335},
    {PokerVariantFamily::Cincinnati, PokerStrategyField::PreviousRoundRaiseRespect, 247},
    {PokerVariantFamily::Cincinnati, PokerStrategyField::PreviousRoundCallRespect, 94},
    {PokerVariantFamily::Cincinnati, PokerStrategyField::CurrentRoundRaiseRespect, 471},
    {PokerVariantFamily::Cincinnati, PokerStrategyField::CurrentRoundCallRespect, 164},
    {PokerVariantFamily::Cincinnati, PokerStrategyField::CallingStationTendency, 243},
    {PokerVariantFamily::Cincinnati, PokerStrategyField::BetLevel3, 387},
    {PokerVariantFamily::Cincinnati, PokerStrategyField::BetLevel2, 236},
    {PokerVariantFamily::Cincinnati, PokerStrategyField::BetLevel1, 84},
    {PokerVariantFamily::Cincinnati, PokerStrategyField::BetVariation, 300},
    {PokerVariantFamily::Cincinnati, PokerStrategyField::CallCaution, 48},
    {PokerVariantFamily::Cincinnati, PokerStrategyField::BettingChance3, 790},
    {PokerVariantFamily::Cincinnati, PokerStrategyField::BettingChance2, 495},
    {PokerVariantFamily::Cincinnati, PokerStrategyField::BettingChance1, 275},
    {PokerVariantFamily::Cincinnati, PokerStrategyField::DowngradeChance, 630},
    {PokerVariantFamily::Cincinnati, PokerStrategyField::ReevalChance, 585},
    {PokerVariantFamily::Cincinnati, PokerStrategyField::BluffAgainstCheck, 69},
    {PokerVariantFamily::Cincinnati, PokerStrategyField::BluffAgainstBetCaution, 400},
    {PokerVariantFamily::Cincinnati, PokerStrategyField::GeneralBluffLevel, 290},
    {PokerVariantFamily::Cincinnati, PokerStrategyField::DrawingHandAggressiveness, 729},
    // CrissCross
    {PokerVariantFamily::CrissCross, PokerStrategyField::PreFlopAggressiveness, 55},
    {PokerVariantFamily::CrissCross, PokerStrategyField::NoShowdownWinPercent, 162},
    {PokerVariantFamily::CrissCross, PokerStrategyField::NoShowdownWinSuspicionLevel, 392},
    {PokerVariantFamily::CrissCross, PokerStrategyField::NoShowdownWinMemoryWeight, 335},
    {PokerVariantFamily::CrissCross, PokerStrategyField::PreviousRoundRaiseRespect, 247},
    {PokerVariantFamily::CrissCross, PokerStrategyField::PreviousRoundCallRespect, 94},
    {PokerVariantFamily::CrissCross, PokerStrategyField::CurrentRoundRaiseRespect, 469},
    {PokerVariantFamily::CrissCross, PokerStrategyField::CurrentRoundCallRespect, 164},
    {PokerVariantFamily::CrissCross, PokerStrategyField::CallingStationTendency, 243},
    {PokerVariantFamily::CrissCross, PokerStrategyField::BetLevel3, 385},
    {PokerVariantFamily::CrissCross, PokerStrategyField::BetLevel2, 258},
    {PokerVariantFamily::CrissCross, PokerStrategyField::BetLevel1, 84},
    {PokerVariantFamily::CrissCross, PokerStrategyField::BetVariation, 300},
    {PokerVariantFamily::CrissCross, PokerStrategyField::CallCaution, 48},
    {PokerVariantFamily::CrissCross, PokerStrategyField::BettingChance3, 790},
    {PokerVariantFamily::CrissCross, PokerStrategyField::BettingChance2, 495},
    {PokerVariantFamily::CrissCross, PokerStrategyField::BettingChance1, 275},
    {PokerVariantFamily::CrissCross, PokerStrategyField::DowngradeChance, 630},
    {PokerVariantFamily::CrissCross, PokerStrategyField::ReevalChance, 585},
    {PokerVariantFamily::CrissCross, PokerStrategyField::BluffAgainstCheck, 69},
    {PokerVariantFamily::CrissCross, PokerStrategyField::BluffAgainstBetCaution, 400},
    {PokerVariantFamily::CrissCross, PokerStrategyField::GeneralBluffLevel, 215},
    {PokerVariantFamily::CrissCross, PokerStrategyField::DrawingHandAggressiveness, 729},
    {PokerVariantFamily::CrissCross, PokerStrategyField::BothWaysAggressiveness, 832},
};

// Limit chances by band (minimum .. maximum), aggressiveness 1, 2, 3, over the ten strategies.
const int kLimitSums[kPokerLimitBands][kPokerLimitAggressions] = {
    {39, 24, 15}, {281, 162, 134}, {345, 329, 284}, {215, 280, 306}, {120, 205, 261}};

// OwnUse by strength class and players 2 to 8, over the ten strategies.
const int kOwnUseSums[kPokerOwnUseClasses][kPokerOwnUseCounts] = {
    { 315,  197,  121,   90,   66,   51,   25},
    { 574,  456,  336,  257,  205,  142,   84},
    { 895,  785,  698,  600,  535,  430,  379},
    {1000,  973,  920,  850,  791,  729,  695},
    {1000, 1000,  998,  979,  959,  936,  926},
    {1000, 1000, 1000, 1000,  999,  997,  995}
};

// Indexed like GetDrawExpectedWin, so the position of a value matters as much as the value. The
// first 29 totals never fall and end in 10000 twice, at indexes 27 and 28, a mean of 1000 per
// strategy; the three after them start again much lower, at 1895, and fall. A new entry in the
// middle shifts all that follow. If the size grows and no value is added here, the missing ones
// are zero and are compared as zero.
const int kDrawExpectedWinSums[kPokerDrawExpectedWinSize] = {
    240, 720, 1380, 2430, 4040, 5150, 5480, 5800, 6130, 6450, 6780, 7100, 7430, 7750, 8080, 8400, 8730, 9050,
    9255, 9450, 9580, 9725, 9815, 9855, 9880, 9915, 9960, 10000, 10000, 1895, 1685, 785};

// Indexed like GetLowballExpectedWin and made of four runs laid end to end. Indexes 0 to 41 rise
// from 150 to 10000. The runs after that never rise: 8 values from 3256 at index 42, 9 from 1451
// at index 50, and 10 from 763 at index 59. A failure's index therefore tells which run to look
// at: 52, for instance, is the third value of the run that starts at 50. Adding a value to one run
// moves the start of each later run.
const int kLowballExpectedWinSums[kPokerLowballExpectedWinSize] = {
    150, 510, 800, 970, 1140, 1320, 1520, 1720, 1930, 2160, 2400, 2650, 3130, 4040, 4280, 5330, 5800, 5980,
    6470, 7110, 7340, 7785, 8145, 8355, 8465, 8525, 8545, 8890, 9140, 9280, 9340, 9360, 9480, 9630, 9710,
    9740, 9800, 9880, 9910, 9940, 9970, 10000, 3256, 3256, 3226, 3051, 2408, 1259, 459, 92, 1451, 1451, 1451,
    1444, 1404, 1195, 702, 288, 64, 763, 763, 763, 763, 761, 748, 662, 421, 189, 44};

}  // namespace

// Works row by row: for one family and field it loads the strategies in turn, adds up the stored
// values and compares once at the end. A failure therefore names the field but not the strategy;
// to find that, compare the ten profile values of the field with what was intended.
TEST_F(PersonalityTest, EveryProfileFieldAddsUpOverTheTenStrategies) {
    for (const FieldSum& row : kFieldSums) {
        // Starts again at zero for each row, as a total carried over would make every later row
        // fail too.
        int sum = 0;
        // Runs over 1 to 10 inclusive, since strategies are numbered from 1. The counter is a
        // short because that is the parameter type in the Loader signature.
        for (short s = 1; s <= 10; ++s) {
            // A new personality for each strategy, so that only this family's setter has run on
            // it. A field that one profile did not set could otherwise keep the value of the
            // strategy before and slip into the sum.
            PokerPersonality p;
            (p.*LoaderOf(row.family))(s);
            // Reads the set of the same family the setter has just filled. Going through Get with
            // the field lets one loop serve all families, though each has its own selection of
            // fields.
            sum += p.GetVariantStrategyInfo(row.family).Get(row.field);
        }
        // Family and field are printed as the numbers behind the enums. To find the row, count
        // from 0 in the enum's declaration: family 0 is Tx and family 6 is Lowball, as in
        // kLoaders.
        EXPECT_EQ(sum, row.sum) << "family " << int(row.family) << " field " << int(row.field);
    }
    // Checked once after all rows, so it covers each family's setter with the strategies 1 to 10
    // that the rows load. A complaint from any of those setters fails the test even when the sums
    // agree.
    EXPECT_TRUE(asserts.Lines().empty());
}

// Covers the values that are tables and not single profile fields. All four totals are built in
// one pass over the strategies, each personality being loaded once and read in full, and are
// compared only after the tenth, because the stored numbers are sums over all ten and nothing can
// be said about a partial total.
TEST_F(PersonalityTest, EveryHandTableAndLimitChanceAddsUpOverTheTenStrategies) {
    // Each column must come to 1000, ten strategies of 100 percent each: 39 + 281 + 345 + 215 +
    // 120 for aggressiveness 1. Strategy 1 adds 2, 28, 40, 20 and 10 to that column. A change that
    // moves chance from one band to another keeps the 1000 but shows in two rows. The empty braces
    // zero the array, which the adding up relies on.
    int limit[kPokerLimitBands][kPokerLimitAggressions] = {};
    // Rows are strength classes and columns player counts, both from 0 here: column n stands for n
    // + 2 players. The first cell is thus class 1 against a table of 2, with a total of 315 or
    // 31.5 on average.
    int ownUse[kPokerOwnUseClasses][kPokerOwnUseCounts] = {};
    int draw[kPokerDrawExpectedWinSize] = {};
    int lowball[kPokerLowballExpectedWinSize] = {};
    // The sums hold for exactly these ten strategies. An eleventh would need the bound here and
    // every stored table changed together.
    for (int s = 1; s <= 10; ++s) {
        PokerPersonality p;
        // The fixture's loader is used instead of the single family setters, because this pass
        // needs the limit chances, the Tx set and both expected-win tables from the same
        // personality.
        Load(p, s);
        // Aggressiveness is numbered from 1 but stored from 0, hence a - 1. Only 1 to 3 have
        // chances; level 4 takes the maximum without a draw and has no column to add.
        for (int band = 0; band < kPokerLimitBands; ++band)
            for (int a = 1; a <= 3; ++a) limit[band][a - 1] += p.GetLimitBetChance(PokerLimitBand(band), a);
        // Refers to the set inside p, so it is valid only within this turn of the loop, while p
        // exists. OwnUse is summed for Tx alone.
        const PokerVariantStrategyInfo& tx = p.GetVariantStrategyInfo(PokerVariantFamily::Tx);
        // Reads the array directly, with both indexes from 0. The getter GetTxOwnUse is called
        // elsewhere with classes 1 to 6 and 2 to 8 players, so its numbers must not be mixed with
        // these.
        for (int k = 0; k < kPokerOwnUseClasses; ++k)
            for (int n = 0; n < kPokerOwnUseCounts; ++n) ownUse[k][n] += tx.OwnUse[k][n];
        // Goes through the getter for each index up to the table size. An index that the getter
        // objected to would be caught by the assertion check at the end.
        for (short i = 0; i < kPokerDrawExpectedWinSize; ++i) draw[i] += p.GetDrawExpectedWin(i);
        for (short i = 0; i < kPokerLowballExpectedWinSize; ++i) lowball[i] += p.GetLowballExpectedWin(i);
    }
    // Prints band and aggressiveness counted from 0: a failure marked 0/2 is the minimum band at
    // aggressiveness 3, where 15 is expected.
    for (int band = 0; band < kPokerLimitBands; ++band)
        for (int a = 0; a < 3; ++a) EXPECT_EQ(limit[band][a], kLimitSums[band][a]) << band << "/" << a;
    // Prints class and column from 0: 5/0 is class 6 with 2 players, where 1000 is expected, a
    // mean of 100 per strategy. In each row the totals never rise from left to right, a quick test
    // for a mistyped number.
    for (int k = 0; k < kPokerOwnUseClasses; ++k)
        for (int n = 0; n < kPokerOwnUseCounts; ++n) EXPECT_EQ(ownUse[k][n], kOwnUseSums[k][n]) << k << "/" << n;
    // Each index is compared on its own, so one wrong value gives one failure, while a shifted
    // table gives a long series of them.
    for (int i = 0; i < kPokerDrawExpectedWinSize; ++i) EXPECT_EQ(draw[i], kDrawExpectedWinSums[i]) << i;
    // As EXPECT_EQ does not stop the test, a failure in the tables before this one does not hide
    // one here.
    for (int i = 0; i < kPokerLowballExpectedWinSize; ++i) EXPECT_EQ(lowball[i], kLowballExpectedWinSums[i]) << i;
    // Every limit table's chances make 100 for each aggressiveness: no sum check fires.
    EXPECT_TRUE(asserts.Lines().empty());
}
