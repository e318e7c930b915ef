/*
 * Holds the fixed numbers that tell the ten strategies apart. For each poker family a list pairs a
 * field with its values under strategies 1 to 10, and a further table gives the percent chances of
 * the limit bet sizes. Loading goes through kPokerFamilyProfiles: its rows are copied by field
 * name into one set per family and strategy, while SetLimitStrategy indexes the limit chances
 * directly. Column k has to mean the same strategy in each table, since SetPrimaryStrategy hands
 * one number to all the loaders. A row with fewer than ten numbers would compile and end in zeros.
 */
#include "poker/ai/personality/PokerStrategyProfiles.h"

// Columns are strategies 1 to 10; each family's rows follow its record's order.
namespace {

using F = PokerStrategyField;

// A number is found by field and strategy: FourFlushRespect under strategy 6 is value[5], 120, and
// ends up in the Tx set that AssembledSet returns for strategy 6. As that 120 shows, the values
// are not all percentages. In each column BetLevel3 exceeds BetLevel2, which exceeds BetLevel1,
// and the three BettingChance rows fall the same way, so keep the steps in order when tuning one
// of them. ExpectedUseBias, ShowdownMemoryWeight, StraightFlushDrawEagerness and the two flush
// respects occur in this list alone. The family's OwnUse table is not a row; LoadHandTables adds
// it from the same column.
const PokerStrategyRow kTxRows[] = {
    {F::ExpectedUseBias, {  15,   30,    8,   35,   20,   45,   25,   13,   15,   11}},
    {F::PreFlopAggressiveness, {   5,    2,    8,   10,    7,    0,    3,    5,    8,    7}},
    {F::NoShowdownWinPercent, {  30,   50,   25,   28,   35,   40,   30,   28,   30,   25}},
    {F::NoShowdownWinSuspicionLevel, {  50,   70,   40,   35,   45,   65,   35,   46,   50,   40}},
    {F::ShowdownMemoryWeight, {  10,   10,    6,   12,   30,   20,    7,   11,   12,    6}},
    {F::NoShowdownWinMemoryWeight, {  25,   50,   15,   20,   35,  100,   25,   22,   25,   18}},
    {F::StraightFlushDrawEagerness, {  50,   20,   70,   30,   15,    3,   80,   50,   50,   60}},
    {F::PreviousRoundRaiseRespect, {  10,   20,    7,   10,   15,   30,    8,   10,   12,    8}},
    {F::PreviousRoundCallRespect, {   3,    6,    4,    7,    2,   10,    2,    4,    5,    4}},
    {F::CurrentRoundRaiseRespect, {  20,   40,   14,   22,   30,   40,   15,   20,   20,   17}},
    {F::CurrentRoundCallRespect, {   5,   12,    8,   10,    3,   20,    3,    6,    7,    8}},
    {F::CallingStationTendency, {  20,    8,   15,   14,   35,   30,   50,   20,   20,   17}},
    {F::BetLevel3, {  40,   45,   28,   40,   35,   47,   45,   40,   40,   32}},
    {F::BetLevel2, {  25,   35,   12,   22,   25,   38,   35,   25,   25,   14}},
    {F::BetLevel1, {  10,   25,    6,    8,   15,   25,   25,    8,   14,    8}},
    {F::BetVariation, {  30,   10,   40,   35,   25,    5,   40,   30,   30,   40}},
    {F::CallCaution, {   5,    8,    2,    4,    6,    8,    2,    5,    5,    3}},
    {F::BettingChance3, {  75,   90,   90,   80,   90,   65,   60,   75,   75,   90}},
    {F::BettingChance2, {  50,   50,   60,   60,   40,   35,   40,   50,   50,   60}},
    {F::BettingChance1, {  25,   30,   30,   40,   20,   15,   20,   30,   35,   30}},
    {F::DowngradeChance, {  50,   70,   30,   40,   45,   65,   50,   50,   50,   38}},
    {F::ReevalChance, {  25,   60,   20,   20,   40,   55,    5,   25,   25,   20}},
    {F::BluffAgainstCheck, {   3,    1,    6,    5,    2,    1,    2,    6,    3,    6}},
    {F::BluffAgainstBetCaution, {   3,    8,    2,    3,    5,   10,    7,    1,    3,    2}},
    {F::GeneralBluffLevel, {  60,   35,   90,   70,   50,   25,   40,   80,   50,   80}},
    {F::ThreeFlushRespect, {  10,   30,    5,   20,   15,   50,   10,   12,   10,    5}},
    {F::FourFlushRespect, {  40,   90,   20,   45,   50,  120,   50,   45,   40,   30}},
};

// The scales differ from Tx although many fields are shared, so numbers cannot be carried across.
// PreFlopAggressiveness runs from 14 to 26 here against 0 to 10 there, and
// CurrentRoundRaiseRespect from 150 to 1000 against 14 to 40. The 1000 under strategy 6 is the
// largest number in the family lists and needs a type wider than a byte wherever it is stored. The
// gap between rounds is wider too: under strategy 1 the current-round raise figure is 300 against
// 50 for the previous round, where Tx has 20 against 10. The rows from PreFlopStraightCaution down
// occur again only in OmHiLo.
const PokerStrategyRow kOmRows[] = {
    {F::PreFlopAggressiveness, {  20,   16,   25,   18,   17,   14,   16,   22,   26,   23}},
    {F::NoShowdownWinPercent, {  30,   50,   25,   28,   35,   40,   30,   30,   30,   28}},
    {F::NoShowdownWinSuspicionLevel, {  50,   70,   40,   35,   45,   65,   35,   50,   50,   45}},
    {F::NoShowdownWinMemoryWeight, {  12,   25,    8,   10,   18,   50,   12,   12,   12,   10}},
    {F::PreviousRoundRaiseRespect, {  50,  100,   25,   40,   60,  250,  100,   50,   50,   35}},
    {F::PreviousRoundCallRespect, {  10,   50,    5,   15,   25,   75,   20,   13,   10,    8}},
    {F::CurrentRoundRaiseRespect, { 300,  600,  150,  200,  300, 1000,  400,  300,  300,  225}},
    {F::CurrentRoundCallRespect, { 150,  300,   60,   30,  180,  300,  200,  150,  150,  100}},
    {F::CallingStationTendency, {  20,    8,   15,   30,   35,   30,   50,   20,   20,   18}},
    {F::BetLevel3, {  35,   45,   30,   33,   30,   45,   42,   35,   35,   32}},
    {F::BetLevel2, {  22,   30,   20,   15,   20,   30,   27,   22,   22,   21}},
    {F::BetLevel1, {  10,   17,    5,    4,   10,   14,   12,   13,    8,    8}},
    {F::BetVariation, {  30,   10,   40,   35,   25,    5,   40,   30,   30,   35}},
    {F::CallCaution, {   5,    8,    2,    4,    6,    8,    2,    5,    5,    3}},
    {F::BettingChance3, {  80,   75,   90,   80,   90,   75,   70,   80,   80,   85}},
    {F::BettingChance2, {  65,   55,   75,   60,   70,   45,   50,   65,   65,   70}},
    {F::BettingChance1, {  50,   30,   60,   40,   40,   25,   30,   50,   40,   55}},
    {F::DowngradeChance, {  70,   80,   50,   60,   75,   75,   65,   70,   70,   60}},
    {F::ReevalChance, {  40,   60,   45,   50,   55,   80,   20,   40,   40,   43}},
    {F::BluffAgainstCheck, {   4,    2,    7,    6,    3,    2,    3,    8,    4,    6}},
    {F::BluffAgainstBetCaution, {   3,    8,    2,    3,    5,   10,    7,    1,    3,    2}},
    {F::GeneralBluffLevel, {  60,   35,   90,   70,   50,   25,   40,   95,   60,   75}},
    {F::PreFlopStraightCaution, {  50,   50,   40,   60,   45,   65,   55,   50,   50,   45}},
    {F::PreFlopPairAggression, {   1,    1,    1,    2,    1,    1,    2,    1,    2,    2}},
    {F::PreFlopFlushAggression, {   1,    0,    2,    0,    2,    0,    0,    1,    2,    2}},
    {F::PreFlopHighCardAggression, {   1,    0,    1,    1,    0,    0,    2,    1,    2,    1}},
    {F::NutsFear, {  10,   15,    8,   12,    9,   16,   11,   10,   10,    9}},
    {F::SecondBestBravado, {  50,   40,   60,   45,   58,   35,   47,   55,   50,   55}},
    {F::ScrewTheNutsBravado, {  20,   16,   25,   17,   23,   13,   18,   23,   20,   22}},
};

// Alone among the families, this list has no BetLevel1 to BetLevel3 and no BetVariation row, so
// those fields of the set keep what a fresh PokerVariantStrategyInfo starts with.
// PreFlopLowAggression occurs only here, from 1 for strategies 4 and 6 up to 4 for strategy 7.
// NoShowdownWinPercent and NutsFear are lower than in Om in each column, for example 20 against 30
// and 5 against 10 under strategy 1. CurrentRoundRaiseRespect differs from Om only for strategies
// 2 and 6, with 450 against 600 and 600 against 1000. Rows that look alike are separate copies, so
// a change in Om does not reach them.
const PokerStrategyRow kOmHiLoRows[] = {
    {F::PreFlopAggressiveness, {  20,   17,   25,   18,   17,   16,   18,   22,   26,   23}},
    {F::NoShowdownWinPercent, {  20,   33,   15,   20,   25,   25,   20,   20,   20,   17}},
    {F::NoShowdownWinSuspicionLevel, {  40,   50,   27,   33,   35,   50,   25,   40,   40,   33}},
    {F::NoShowdownWinMemoryWeight, {  12,   25,    8,   10,   12,   35,   13,   12,   12,   10}},
    {F::PreviousRoundRaiseRespect, {  50,  100,   25,   40,   60,  150,  100,   50,   50,   33}},
    {F::PreviousRoundCallRespect, {  10,   50,    5,   15,   25,   75,   20,   10,   10,    7}},
    {F::CurrentRoundRaiseRespect, { 300,  450,  150,  200,  300,  600,  400,  300,  300,  225}},
    {F::CurrentRoundCallRespect, { 150,  300,   60,   30,  180,  300,  200,  150,  150,  105}},
    {F::CallingStationTendency, {  20,    8,   15,   30,   35,   30,   50,   20,   20,   18}},
    {F::CallCaution, {   5,    7,    2,    4,    6,    7,    2,    5,    5,    3}},
    {F::BettingChance3, {  80,   75,   90,   80,   90,   75,   70,   80,   80,   85}},
    {F::BettingChance2, {  65,   55,   75,   60,   70,   45,   50,   65,   65,   70}},
    {F::BettingChance1, {  50,   30,   60,   40,   40,   25,   30,   50,   50,   55}},
    {F::DowngradeChance, {  70,   80,   50,   60,   75,   75,   65,   70,   70,   60}},
    {F::ReevalChance, {  40,   60,   45,   50,   55,   80,   20,   40,   40,   43}},
    {F::BluffAgainstCheck, {   4,    2,    7,    6,    3,    2,    3,    8,    4,    5}},
    {F::BluffAgainstBetCaution, {   3,    8,    2,    3,    5,   10,    7,    1,    3,    2}},
    {F::GeneralBluffLevel, {  60,   35,   90,   70,   50,   25,   40,   95,   60,   75}},
    {F::PreFlopStraightCaution, {  50,   50,   40,   60,   45,   65,   55,   50,   37,   45}},
    {F::PreFlopPairAggression, {   1,    1,    1,    2,    1,    1,    2,    1,    1,    2}},
    {F::PreFlopFlushAggression, {   1,    0,    2,    0,    2,    0,    0,    1,    2,    1}},
    {F::PreFlopHighCardAggression, {   1,    0,    1,    1,    0,    0,    2,    1,    2,    1}},
    {F::PreFlopLowAggression, {   2,    2,    3,    1,    2,    1,    4,    2,    3,    2}},
    {F::NutsFear, {   5,    6,    4,    6,    4,    7,    5,    5,    5,    4}},
    {F::SecondBestBravado, {  50,   42,   60,   45,   58,   38,   47,   50,   50,   55}},
    {F::ScrewTheNutsBravado, {  20,   17,   25,   17,   23,   15,   18,   20,   20,   23}},
};

// FirstRoundRaiseCaution is set by the three stud lists and no other family; here it goes from 2
// for strategy 9 to 7 for strategies 6 and 7. The current-round respects exceed their
// previous-round partners in each column: under strategy 1, 30 against 10 for raises and 8 against
// 3 for calls. GeneralBluffLevel peaks at 100 for strategy 8, a column SetStrategy does not deal,
// because kPrimaryByIndex leaves out 3 and 8. Those two columns are still live: SetPrimaryStrategy
// loads them when given the number, and a loader called with 0 can draw them.
const PokerStrategyRow kSevenStudRows[] = {
    {F::NoShowdownWinPercent, {  80,   90,   50,   60,   70,   85,   80,   80,   80,   65}},
    {F::NoShowdownWinSuspicionLevel, { 100,  120,   80,   85,   80,  130,  105,  100,  100,   90}},
    {F::NoShowdownWinMemoryWeight, {  25,   37,   17,   20,   28,   45,   32,   22,   25,   21}},
    {F::PreviousRoundRaiseRespect, {  10,   20,    7,   11,   15,   20,    8,    9,   10,    8}},
    {F::PreviousRoundCallRespect, {   3,    6,    4,    5,    2,   10,    2,    3,    3,    4}},
    {F::CurrentRoundRaiseRespect, {  30,   60,   20,   27,   45,   60,   23,   25,   27,   25}},
    {F::CurrentRoundCallRespect, {   8,   18,   12,    6,    5,   23,    5,    8,    7,   10}},
    {F::CallingStationTendency, {  20,    8,   15,   14,   35,   20,   50,   20,   20,   17}},
    {F::BetLevel3, {  40,   45,   26,   37,   35,   45,   40,   35,   40,   28}},
    {F::BetLevel2, {  25,   30,   13,   26,   25,   30,   25,   20,   25,   17}},
    {F::BetLevel1, {  10,   15,    6,   12,   15,   15,   10,   10,   10,    7}},
    {F::BetVariation, {  30,   10,   40,   35,   25,    7,   40,   30,   30,   35}},
    {F::CallCaution, {   5,    7,    2,    4,    6,    8,    2,    5,    5,    3}},
    {F::BettingChance3, {  75,   70,   90,   85,   90,   65,   60,   85,   75,   83}},
    {F::BettingChance2, {  50,   45,   65,   65,   60,   40,   40,   50,   50,   60}},
    {F::BettingChance1, {  25,   20,   43,   45,   30,   15,   20,   25,   25,   38}},
    {F::DowngradeChance, {  70,   80,   50,   60,   65,   85,   80,   60,   70,   60}},
    {F::ReevalChance, {  40,   65,   30,   40,   55,   70,   25,   40,   40,   35}},
    {F::BluffAgainstCheck, {   3,    1,    6,    5,    2,    1,    2,    7,    3,    5}},
    {F::BluffAgainstBetCaution, {   3,    8,    2,    3,    5,   10,    7,    2,    2,    2}},
    {F::GeneralBluffLevel, {  60,   35,   80,   70,   50,   30,   40,  100,   70,   75}},
    {F::FirstRoundRaiseCaution, {   4,    6,    3,    5,    3,    7,    7,    4,    2,    3}},
};

// The fields are the same as in SevenStud, with lower numbers in many rows.
// PreviousRoundRaiseRespect is at most half the SevenStud figure in each column, 4 against 10
// under strategy 1, and FirstRoundRaiseCaution is lower throughout, 2 against 4 there.
// PreviousRoundCallRespect is so small, 1 to 4, that a step of one is coarse: under strategy 1,
// going from 1 to 2 doubles it. GeneralBluffLevel equals SevenStud except under strategy 3, with
// 82 against 80. The two lists share no storage, so a change meant for both games has to be made
// in each.
const PokerStrategyRow kSevenStudHiLoRows[] = {
    {F::NoShowdownWinPercent, {  50,   75,   30,   40,   45,   75,   70,   50,   50,   40}},
    {F::NoShowdownWinSuspicionLevel, {  75,  100,   45,   60,   65,  115,  110,   75,   75,   60}},
    {F::NoShowdownWinMemoryWeight, {  20,   30,   12,   15,   23,   50,   23,   20,   20,   16}},
    {F::PreviousRoundRaiseRespect, {   4,    8,    3,    4,    6,   10,    3,    4,    5,    3}},
    {F::PreviousRoundCallRespect, {   1,    3,    1,    2,    1,    4,    1,    1,    2,    1}},
    {F::CurrentRoundRaiseRespect, {  20,   30,   13,   22,   26,   30,   10,   17,   20,   15}},
    {F::CurrentRoundCallRespect, {   6,   14,    9,    9,    4,   15,    5,    6,    6,    7}},
    {F::CallingStationTendency, {  20,    8,   15,   14,   35,   20,   50,   19,   25,   17}},
    {F::BetLevel3, {  40,   50,   29,   38,   38,   52,   45,   35,   47,   35}},
    {F::BetLevel2, {  25,   30,   15,   24,   26,   34,   25,   24,   25,   17}},
    {F::BetLevel1, {  10,   15,    7,   12,   15,   15,   10,   10,   10,    7}},
    {F::BetVariation, {  30,   10,   40,   32,   25,    5,   40,   30,   30,   35}},
    {F::CallCaution, {   3,    5,    1,    4,    2,    6,    2,    3,    3,    2}},
    {F::BettingChance3, {  75,   70,   80,   85,   85,   65,   60,   75,   75,   78}},
    {F::BettingChance2, {  50,   45,   60,   60,   55,   40,   40,   50,   50,   55}},
    {F::BettingChance1, {  25,   20,   35,   35,   25,   15,   20,   25,   25,   30}},
    {F::DowngradeChance, {  70,   80,   50,   60,   65,   85,   80,   60,   70,   70}},
    {F::ReevalChance, {  40,   65,   30,   40,   55,   70,   25,   37,   40,   40}},
    {F::BluffAgainstCheck, {   3,    1,    5,    5,    2,    1,    2,    7,    3,    4}},
    {F::BluffAgainstBetCaution, {   3,    8,    2,    3,    5,    9,    7,    2,    3,    2}},
    {F::GeneralBluffLevel, {  60,   35,   82,   70,   50,   30,   40,  100,   70,   75}},
    {F::FirstRoundRaiseCaution, {   2,    3,    2,    3,    2,    4,    3,    2,    1,    2}},
};

// The draw respects do not follow the number of cards drawn. In each column StandPatRespect is
// highest, then Draw2Respect, Draw1Respect and Draw3Respect: 200, 130, 80 and 40 under strategy 1.
// BluffAgainstBetCaution is on a wider scale than in Tx, 15 to 80 against 1 to 10, so the two
// cannot be compared directly. Draw3Respect, WillingnessToDraw2 and ProgressiveAggression occur
// only in this list. The family's ExpectedWin numbers are not a row: LoadHandTables fills them
// from kPokerDrawExpectedWin after the rows are set, using the same column, so strategy 4 takes
// index 3 of both.
const PokerStrategyRow kDrawRows[] = {
    {F::PreDrawAggressiveness, {   5,    2,    8,   10,    7,    0,    3,    5,    8,    7}},
    {F::NoShowdownWinPercent, {  30,   50,   25,   28,   35,   40,   30,   28,   30,   25}},
    {F::NoShowdownWinSuspicionLevel, {  50,   70,   40,   35,   45,   65,   35,   46,   50,   40}},
    {F::NoShowdownWinMemoryWeight, {  25,   50,   15,   20,   35,  100,   25,   22,   25,   18}},
    {F::PreviousRoundRaiseRespect, {  20,   35,   15,   18,   23,   38,   18,   25,   15,   18}},
    {F::PreviousRoundCallRespect, {  15,   22,    9,   12,   17,   27,    8,   17,   10,   11}},
    {F::CurrentRoundRaiseRespect, {  30,   50,   20,   27,   35,   50,   25,   32,   20,   25}},
    {F::CurrentRoundCallRespect, {  20,   30,   14,   17,   24,   35,   11,   22,   16,   15}},
    {F::StandPatRespect, { 200,  280,  120,  180,  230,  320,  180,  190,  200,  160}},
    {F::Draw1Respect, {  80,  100,   50,   80,  100,  120,   90,   80,   80,   80}},
    {F::Draw2Respect, { 130,  180,   80,  115,  160,  240,  160,  150,  130,  100}},
    {F::Draw3Respect, {  40,   55,   23,   35,   50,   60,   35,   33,   40,   29}},
    {F::CallingStationTendency, {  20,    8,   15,   14,   35,   30,   50,   20,   20,   17}},
    {F::BetLevel3, {  40,   45,   30,   38,   35,   46,   43,   41,   41,   32}},
    {F::BetLevel2, {  20,   30,   18,   21,   27,   30,   23,   23,   26,   21}},
    {F::BetLevel1, {   5,   17,    4,    5,    7,   15,   12,    6,    8,    5}},
    {F::BetVariation, {  30,   25,   40,   35,   25,    5,   40,   30,   30,   40}},
    {F::CallCaution, {   5,    8,    2,    4,    6,    8,    2,    5,    5,    3}},
    {F::BettingChance3, {  75,   90,   90,   80,   90,   65,   60,   75,   75,   90}},
    {F::BettingChance2, {  50,   50,   60,   60,   40,   35,   40,   50,   50,   60}},
    {F::BettingChance1, {  25,   30,   30,   40,   20,   15,   20,   30,   35,   30}},
    {F::DowngradeChance, {  70,   85,   50,   60,   55,   75,   60,   65,   60,   50}},
    {F::ReevalChance, {  60,   80,   50,   60,   70,   75,   40,   50,   40,   60}},
    {F::BluffAgainstCheck, {   3,    1,    6,    5,    2,    1,    2,    6,    3,    6}},
    {F::BluffAgainstBetCaution, {  30,   70,   20,   30,   40,   80,   65,   15,   30,   20}},
    {F::GeneralBluffLevel, {  60,   35,   83,   70,   50,   25,   40,   80,   50,   80}},
    {F::WillingnessToDraw2, {   3,    1,    5,    2,    2,    1,    4,    6,    3,    3}},
    {F::ProgressiveAggression, {  50,   30,   70,   70,   40,   20,   55,   60,   65,   60}},
};

// Here Draw1Respect is above Draw2Respect in each column, the reverse of Draw: 20 against 10 under
// strategy 1, where Draw has 80 against 130. StandPatRespect is still the highest of the three.
// The respects for raises and calls are larger than in Draw, with 60 against 20 for a
// previous-round raise under strategy 1. BluffAgainstCheck is higher than in Draw throughout, 6
// against 3, while GeneralBluffLevel is about half, 30 against 60. Many other rows, such as the
// bet levels and betting chances, repeat Draw number for number but are stored apart. ExpectedWin
// is filled from the family's own table, kPokerLowballExpectedWin.
const PokerStrategyRow kLowballRows[] = {
    {F::PreDrawAggressiveness, {   5,    2,    8,   10,    7,    0,    3,    5,    8,    7}},
    {F::NoShowdownWinPercent, {  30,   50,   25,   28,   35,   40,   30,   28,   30,   25}},
    {F::NoShowdownWinSuspicionLevel, {  50,   70,   40,   35,   45,   65,   35,   46,   50,   40}},
    {F::NoShowdownWinMemoryWeight, {  25,   50,   15,   20,   35,  100,   25,   22,   25,   18}},
    {F::PreviousRoundRaiseRespect, {  60,  105,   45,   55,   70,  105,   55,   75,   45,   50}},
    {F::PreviousRoundCallRespect, {  30,   44,   18,   24,   34,   54,   16,   34,   20,   22}},
    {F::CurrentRoundRaiseRespect, {  75,  150,   60,   80,  105,  150,   75,  105,   60,   75}},
    {F::CurrentRoundCallRespect, {  40,   60,   28,   34,   48,   70,   22,   44,   32,   30}},
    {F::StandPatRespect, {  50,   70,   35,   45,   60,   80,   45,   48,   50,   40}},
    {F::Draw1Respect, {  20,   25,   16,   20,   25,   30,   22,   20,   20,   20}},
    {F::Draw2Respect, {  10,   10,    7,   10,   12,   15,   11,   10,   10,   10}},
    {F::CallingStationTendency, {  20,    8,   15,   14,   35,   30,   50,   20,   20,   17}},
    {F::BetLevel3, {  40,   45,   30,   38,   35,   46,   43,   41,   41,   32}},
    {F::BetLevel2, {  20,   30,   18,   21,   27,   30,   23,   23,   26,   21}},
    {F::BetLevel1, {   5,   17,    4,    5,    7,   15,   12,    6,    8,    5}},
    {F::BetVariation, {  30,   25,   40,   35,   25,    5,   40,   30,   30,   40}},
    {F::CallCaution, {   5,    8,    2,    4,    6,    8,    2,    5,    5,    3}},
    {F::BettingChance3, {  75,   90,   90,   80,   90,   65,   60,   75,   75,   90}},
    {F::BettingChance2, {  50,   50,   60,   60,   40,   35,   40,   50,   50,   60}},
    {F::BettingChance1, {  25,   30,   30,   40,   20,   15,   20,   30,   35,   30}},
    {F::DowngradeChance, {  70,   85,   50,   60,   55,   75,   60,   65,   60,   50}},
    {F::ReevalChance, {  60,   80,   50,   60,   70,   75,   40,   50,   40,   60}},
    {F::BluffAgainstCheck, {   6,    3,   11,   10,    4,    2,    4,   12,    6,   10}},
    {F::BluffAgainstBetCaution, {  30,   70,   20,   30,   40,   80,   65,   15,   30,   20}},
    {F::GeneralBluffLevel, {  30,   18,   43,   35,   25,   12,   20,   40,   25,   40}},
};

// The fields are those of SevenStud, and NoShowdownWinPercent and NoShowdownWinSuspicionLevel have
// the same numbers. NoShowdownWinMemoryWeight is twice the SevenStud figure to within one: 50
// against 25 under strategy 1, 75 against 37 under strategy 2. GeneralBluffLevel goes the other
// way and is about half, 30 against 60 and, at its peak under strategy 8, 50 against 100.
// FirstRoundRaiseCaution differs from SevenStud in one column only, strategy 6, with 8 against 7.
// When tuning, compare a column with the same column in SevenStud, since these scales rather than
// the fields set the two families apart.
const PokerStrategyRow kFiveStudRows[] = {
    {F::NoShowdownWinPercent, {  80,   90,   50,   60,   70,   85,   80,   80,   80,   65}},
    {F::NoShowdownWinSuspicionLevel, { 100,  120,   80,   85,   80,  130,  105,  100,  100,   90}},
    {F::NoShowdownWinMemoryWeight, {  50,   75,   35,   40,   55,   90,   65,   45,   50,   41}},
    {F::PreviousRoundRaiseRespect, {  10,   20,    7,   11,   15,   20,    8,   10,   10,    8}},
    {F::PreviousRoundCallRespect, {   3,    6,    4,    5,    2,   10,    2,    3,    3,    4}},
    {F::CurrentRoundRaiseRespect, {  30,   60,   20,   33,   45,   60,   23,   30,   27,   25}},
    {F::CurrentRoundCallRespect, {   8,   18,   12,   15,    5,   30,    5,    8,    7,   10}},
    {F::CallingStationTendency, {  20,    8,   15,   14,   35,   30,   50,   20,   20,   17}},
    {F::BetLevel3, {  40,   45,   25,   43,   35,   45,   40,   40,   40,   28}},
    {F::BetLevel2, {  25,   30,   14,   28,   25,   30,   25,   25,   25,   17}},
    {F::BetLevel1, {  10,   15,    5,   12,   15,   15,   10,   12,   10,    7}},
    {F::BetVariation, {  30,   10,   40,   35,   25,    5,   40,   30,   30,   35}},
    {F::CallCaution, {   5,    7,    2,    4,    6,    8,    2,    5,    5,    3}},
    {F::BettingChance3, {  75,   70,   90,   85,   90,   60,   60,   75,   75,   83}},
    {F::BettingChance2, {  50,   45,   70,   65,   60,   40,   40,   50,   50,   60}},
    {F::BettingChance1, {  25,   20,   50,   45,   30,   15,   20,   25,   25,   38}},
    {F::DowngradeChance, {  70,   80,   50,   60,   65,   85,   80,   70,   70,   60}},
    {F::ReevalChance, {  40,   65,   30,   40,   55,   70,   25,   40,   40,   35}},
    {F::BluffAgainstCheck, {   3,    1,    6,    5,    2,    1,    2,    7,    3,    5}},
    {F::BluffAgainstBetCaution, {   3,    8,    2,    3,    5,   10,    7,    2,    2,    2}},
    {F::GeneralBluffLevel, {  30,   18,   45,   35,   25,   12,   20,   50,   35,   38}},
    {F::FirstRoundRaiseCaution, {   4,    6,    3,    5,    3,    8,    7,    4,    2,    3}},
};

// PreSplitAggressiveness occurs only here, yet its numbers equal the PreFlopAggressiveness of Tx
// column by column. The field decides where a number is stored, so renaming the row to match Tx
// would leave this family's own field unset. Both call respects are exactly twice those of Tx, for
// example 20 and 40 against 10 and 20 under strategy 6. CurrentRoundRaiseRespect is doubled as
// well, except under strategy 8, with 35 against 20. DrawingHandAggressiveness is shared with
// CrissCross alone and has the same numbers there, from 50 for strategy 6 to 90 for strategy 3.
const PokerStrategyRow kCincinnatiRows[] = {
    {F::PreSplitAggressiveness, {   5,    2,    8,   10,    7,    0,    3,    5,    8,    7}},
    {F::NoShowdownWinPercent, {  30,   50,   25,   28,   35,   40,   30,   28,   30,   25}},
    {F::NoShowdownWinSuspicionLevel, {  50,   70,   40,   35,   45,   65,   35,   46,   50,   40}},
    {F::NoShowdownWinMemoryWeight, {  25,   50,   15,   20,   35,  100,   25,   22,   25,   18}},
    {F::PreviousRoundRaiseRespect, {  20,   40,   14,   10,   30,   60,   16,   17,   24,   16}},
    {F::PreviousRoundCallRespect, {   6,   12,    8,   14,    4,   20,    4,    8,   10,    8}},
    {F::CurrentRoundRaiseRespect, {  40,   80,   28,   44,   60,   80,   30,   35,   40,   34}},
    {F::CurrentRoundCallRespect, {  10,   24,   16,   20,    6,   40,    6,   12,   14,   16}},
    {F::CallingStationTendency, {  20,    8,   15,   28,   35,   30,   50,   20,   20,   17}},
    {F::BetLevel3, {  40,   45,   30,   38,   35,   46,   43,   37,   41,   32}},
    {F::BetLevel2, {  20,   30,   17,   21,   27,   30,   23,   21,   26,   21}},
    {F::BetLevel1, {   5,   17,    4,    5,    7,   15,   12,    6,    8,    5}},
    {F::BetVariation, {  30,   25,   40,   35,   25,    5,   40,   30,   30,   40}},
    {F::CallCaution, {   5,    8,    2,    4,    6,    8,    2,    5,    5,    3}},
    {F::BettingChance3, {  75,   90,   90,   80,   90,   65,   60,   75,   75,   90}},
    {F::BettingChance2, {  50,   50,   60,   60,   40,   35,   40,   50,   50,   60}},
    {F::BettingChance1, {  25,   30,   30,   40,   20,   15,   20,   30,   35,   30}},
    {F::DowngradeChance, {  70,   85,   50,   60,   55,   75,   60,   65,   60,   50}},
    {F::ReevalChance, {  60,   80,   50,   60,   70,   75,   40,   50,   40,   60}},
    {F::BluffAgainstCheck, {   6,    3,   12,   10,    4,    2,    4,   12,    6,   10}},
    {F::BluffAgainstBetCaution, {  30,   70,   20,   30,   40,   80,   65,   15,   30,   20}},
    {F::GeneralBluffLevel, {  30,   18,   45,   35,   25,   12,   20,   40,   25,   40}},
    {F::DrawingHandAggressiveness, {  75,   60,   90,   67,   82,   50,   65,   75,   85,   80}},
};

// The opening row is PreFlopAggressiveness, the field Tx uses and with the same numbers, where
// Cincinnati sets PreSplitAggressiveness. BothWaysAggressiveness occurs only in this list, from 65
// for strategy 6 to 95 for strategy 3. NoShowdownWinPercent is low, 10 to 25, against 25 to 50 in
// Cincinnati. GeneralBluffLevel is lower than in Cincinnati in each column, 20 against 30 under
// strategy 1. Its peak is 34 under strategy 10, while in the other families the peak lies under
// strategy 3 or 8; the lowest figure, 10, is under strategy 6, as in the others.
const PokerStrategyRow kCrissCrossRows[] = {
    {F::PreFlopAggressiveness, {   5,    2,    8,   10,    7,    0,    3,    5,    8,    7}},
    {F::NoShowdownWinPercent, {  15,   25,   10,   14,   18,   20,   15,   14,   15,   16}},
    {F::NoShowdownWinSuspicionLevel, {  40,   55,   33,   30,   37,   55,   30,   39,   40,   33}},
    {F::NoShowdownWinMemoryWeight, {  25,   50,   15,   20,   35,  100,   25,   22,   25,   18}},
    {F::PreviousRoundRaiseRespect, {  20,   40,   14,   10,   30,   60,   16,   17,   24,   16}},
    {F::PreviousRoundCallRespect, {   6,   12,    8,   14,    4,   20,    4,    8,   10,    8}},
    {F::CurrentRoundRaiseRespect, {  40,   80,   28,   44,   60,   80,   30,   33,   40,   34}},
    {F::CurrentRoundCallRespect, {  10,   24,   16,   20,    6,   40,    6,   12,   14,   16}},
    {F::CallingStationTendency, {  20,    8,   15,   28,   35,   30,   50,   20,   20,   17}},
    {F::BetLevel3, {  40,   45,   30,   38,   35,   46,   43,   35,   41,   32}},
    {F::BetLevel2, {  25,   28,   20,   21,   27,   32,   28,   23,   30,   24}},
    {F::BetLevel1, {   5,   17,    4,    5,    7,   15,   12,    6,    8,    5}},
    {F::BetVariation, {  30,   25,   40,   35,   25,    5,   40,   30,   30,   40}},
    {F::CallCaution, {   5,    8,    2,    4,    6,    8,    2,    5,    5,    3}},
    {F::BettingChance3, {  75,   90,   90,   80,   90,   65,   60,   75,   75,   90}},
    {F::BettingChance2, {  50,   50,   60,   60,   40,   35,   40,   50,   50,   60}},
    {F::BettingChance1, {  25,   30,   30,   40,   20,   15,   20,   30,   35,   30}},
    {F::DowngradeChance, {  70,   85,   50,   60,   55,   75,   60,   65,   60,   50}},
    {F::ReevalChance, {  60,   80,   50,   60,   70,   75,   40,   50,   40,   60}},
    {F::BluffAgainstCheck, {   6,    3,   12,   10,    4,    2,    4,   12,    6,   10}},
    {F::BluffAgainstBetCaution, {  30,   70,   20,   30,   40,   80,   65,   15,   30,   20}},
    {F::GeneralBluffLevel, {  20,   12,   30,   26,   18,   10,   15,   29,   21,   34}},
    {F::DrawingHandAggressiveness, {  75,   60,   90,   67,   82,   50,   65,   75,   85,   80}},
    {F::BothWaysAggressiveness, {  85,   75,   95,   80,   88,   65,   82,   87,   85,   90}},
};

}  // namespace

// The row lists are private to this file, so the loader reaches them only through these entries.
// AssembledSets stores each list under the entry's family tag, which makes the order free but
// requires each family to appear exactly once. The array size is fixed, so an entry left out would
// still compile: the last one would be zeros, with no rows, and the omitted family's set would
// keep its starting values. The count comes from sizeof and follows when a row is added, 27 for
// kTxRows at present. Both sizeof operands have to name the same array as the pointer, or the
// loader would read too few or too many rows.
const PokerFamilyProfile kPokerFamilyProfiles[kPokerVariantFamilyCount] = {
    {PokerVariantFamily::Tx, kTxRows, sizeof kTxRows / sizeof kTxRows[0]},
    {PokerVariantFamily::Om, kOmRows, sizeof kOmRows / sizeof kOmRows[0]},
    {PokerVariantFamily::OmHiLo, kOmHiLoRows, sizeof kOmHiLoRows / sizeof kOmHiLoRows[0]},
    {PokerVariantFamily::SevenStud, kSevenStudRows, sizeof kSevenStudRows / sizeof kSevenStudRows[0]},
    {PokerVariantFamily::SevenStudHiLo, kSevenStudHiLoRows, sizeof kSevenStudHiLoRows / sizeof kSevenStudHiLoRows[0]},
    {PokerVariantFamily::Draw, kDrawRows, sizeof kDrawRows / sizeof kDrawRows[0]},
    {PokerVariantFamily::Lowball, kLowballRows, sizeof kLowballRows / sizeof kLowballRows[0]},
    {PokerVariantFamily::FiveStud, kFiveStudRows, sizeof kFiveStudRows / sizeof kFiveStudRows[0]},
    {PokerVariantFamily::Cincinnati, kCincinnatiRows, sizeof kCincinnatiRows / sizeof kCincinnatiRows[0]},
    {PokerVariantFamily::CrissCross, kCrissCrossRows, sizeof kCrissCrossRows / sizeof kCrissCrossRows[0]},
};

// [band][aggressiveness - 1][strategy - 1]: minimum, lowish, median, highish, maximum.
const int16_t kPokerLimitBetChances[kPokerLimitBands][kPokerLimitAggressions][kPokerStrategyCount] = {
    {
        {   2,   10,    2,    2,    5,   10,    2,    2,    2,    2},  // shMinimumBetChance[0]
        {   1,   10,    1,    5,    1,    2,    1,    1,    1,    1},  // shMinimumBetChance[1]
        {   1,    2,    1,    5,    1,    1,    1,    1,    1,    1},  // shMinimumBetChance[2]
    },
    {
        {  28,   30,   28,   28,   25,   40,   28,   28,   28,   18},  // shLowishBetChance[0]
        {  19,   10,   14,    2,   19,   27,   19,   19,   19,   14},  // shLowishBetChance[1]
        {  14,   18,    9,    1,   14,   22,   14,   14,   14,   14},  // shLowishBetChance[2]
    },
    {
        {  40,   30,   30,   25,   40,   20,   40,   40,   40,   40},  // shMedianBetChance[0]
        {  35,   35,   25,   33,   40,   26,   35,   35,   35,   30},  // shMedianBetChance[1]
        {  30,   25,   25,   29,   30,   30,   30,   30,   30,   25},  // shMedianBetChance[2]
    },
    {
        {  20,   20,   20,   20,   25,   20,   20,   20,   20,   30},  // shHighishBetChance[0]
        {  25,   30,   30,   30,   25,   30,   25,   25,   25,   35},  // shHighishBetChance[1]
        {  30,   35,   30,   30,   35,   26,   30,   30,   30,   30},  // shHighishBetChance[2]
    },
    {
        {  10,   10,   20,   25,    5,   10,   10,   10,   10,   10},  // shMaximumBetChance[0]
        {  20,   15,   30,   30,   15,   15,   20,   20,   20,   20},  // shMaximumBetChance[1]
        {  25,   20,   35,   35,   20,   21,   25,   25,   25,   30},  // shMaximumBetChance[2]
    },
};
