#include "games/craps/CrapsCalls.h"

#include "games/craps/CrapsState.h"
#include "platform/base/DebugLog.h"

const CrapsCallInfo crapsCalls[kCrapsCallCount] = {
    {"RegularBanter", 53000, 25},
    {"ComeBetWinner", 53025, 10},
    {"FieldBetWinner", 53050, 5},
    {"BigSixWinner", 53075, 2},
    {"BigEightWinner", 53100, 2},
    {"HardWayWinner", 53125, 2},
    {"PlaceBetWinner", 53150, 5},
    {"NaturalSeven", 53175, 6},
    {"NaturalEleven", 53200, 4},
    {"HotRollBanter", 53225, 10},
    {"PassLineWinner", 53250, 25},
    {"NewShooterBanter", 53275, 10},
    {"SevenOut", 53300, 15},
    {"DiceOut", 53325, 10},
    {"RollTwo", 53350, 4},
    {"TwoLoser", 53375, 4},
    {"RollThree", 53400, 4},
    {"ThreeLoser", 53425, 4},
    {"RollTwelve", 53450, 4},
    {"TwelveLoser", 53475, 4},
    {"ComeBoxLoser", 53500, 4},
    {"RollFour", 53525, 4},
    {"PointIsFour", 53550, 4},
    {"WantFour", 53575, 4},
    {"HardFour", 53600, 4},
    {"RollFive", 53625, 4},
    {"PointIsFive", 53650, 4},
    {"WantFive", 53675, 4},
    {"RollSix", 53700, 4},
    {"PointIsSix", 53725, 4},
    {"WantSix", 53750, 4},
    {"HardSix", 53775, 4},
    {"RollEight", 53800, 4},
    {"PointIsEight", 53825, 4},
    {"WantEight", 53850, 4},
    {"HardEight", 53875, 4},
    {"RollNine", 53900, 4},
    {"PointIsNine", 53925, 4},
    {"WantNine", 53950, 4},
    {"RollTen", 53975, 4},
    {"PointIsTen", 54000, 4},
    {"WantTen", 54025, 4},
    {"HardTen", 54050, 4},
    {"RollEleven", 54075, 4},
    {"AnyCrapsWinner", 54100, 2},
    {"ElevenWinner", 54125, 2},
    {"CrapsTwoWinner", 54150, 2},
    {"CrapsTwelveWinner", 54175, 2},
    {"CrapsThreeWinner", 54200, 2},
    {"BigRedWinner", 54225, 2},
    {"WrongSevenWinner", 54250, 5},
    {"BuyBetWinner", 54300, 4},
    {"LayBetWinner", 54325, 2},
    {"DontPassWinner", 54350, 4},
    {"DontComeWinner", 54375, 4},
    {"WrongTwoWinner", 54400, 2},
    {"WrongThreeWinner", 54425, 2},
    {"PayWinner", 54450, 5},
    {"PayWinners", 54475, 5},
    {"OddsReturned", 54500, 3},
    {"HornBetWinner", 54525, 3},
    {"SameShooterBanter", 54550, 10},};

const CrapsWinningLines tierOneWins[kCrapsTierOneCount] = {
    {&CrapsState::AnyComeNumberWinner, kCrapsDoComeBetWinner},
    {&CrapsState::AnyDontComeNumberWinner, kCrapsDoDontComeWinner},
    {&CrapsState::AnyComeNumberWinners, kCrapsDoComeBetWinner},
    {&CrapsState::AnyDontComeNumberWinners, kCrapsDoDontComeWinner},
    {&CrapsState::AnyComeNumberWinners, kCrapsDoPayWinners},
    {&CrapsState::AnyComeNumberWinner, kCrapsDoPayWinner},
    {&CrapsState::AnyPassLineWinner, kCrapsDoPassLineWinner},
    {&CrapsState::AnyDontPassWinner, kCrapsDoDontPassWinner},
};

const CrapsWinningLines tierTwoWins[kCrapsTierTwoCount] = {
    {&CrapsState::AnyComeBetWinner, kCrapsDoComeBetWinner},
    {&CrapsState::AnyDontComeWinner, kCrapsDoDontComeWinner},
    {&CrapsState::AnyFieldWinner, kCrapsDoFieldBetWinner},
    {&CrapsState::AnyHardWayWinner, kCrapsDoHardWayWinner},
    {&CrapsState::AnyCrapsWinner, kCrapsDoAnyCrapsWinner},
    {&CrapsState::AnyCrapsTwoWinner, kCrapsDoCrapsTwoWinner},
    {&CrapsState::AnyCrapsThreeWinner, kCrapsDoCrapsThreeWinner},
    {&CrapsState::AnyCrapsTwelveWinner, kCrapsDoCrapsTwelveWinner},
    {&CrapsState::AnyBigRedWinner, kCrapsDoBigRedWinner},
    {&CrapsState::AnyHornBetWinner, kCrapsDoHornBetWinner},
    {&CrapsState::AnyBigSixWinner, kCrapsDoBigSixWinner},
    {&CrapsState::AnyBigEightWinner, kCrapsDoBigEightWinner},
    {&CrapsState::AnyElevenWinner, kCrapsDoElevenWinner},
    {&CrapsState::AnyPlaceBetWinner, kCrapsDoPlaceBetWinner},
    {&CrapsState::AnyBuyBetWinner, kCrapsDoBuyBetWinner},
    {&CrapsState::AnyLayBetWinner, kCrapsDoLayBetWinner},
    {&CrapsState::AnyWrongSevenWinner, kCrapsDoWrongSevenWinner},
    {&CrapsState::AnyWrongTwoWinner, kCrapsDoWrongTwoWinner},
    {&CrapsState::AnyWrongThreeWinner, kCrapsDoWrongThreeWinner},
};

int CrapsComeOutRollCall(int total) {
    switch (total) {
    case 2: return kCrapsDoTwoLoser;
    case 3: return kCrapsDoThreeLoser;
    case 4: return kCrapsDoPointIsFour;
    case 5: return kCrapsDoPointIsFive;
    case 6: return kCrapsDoPointIsSix;
    case 7: return kCrapsDoNaturalSeven;
    case 8: return kCrapsDoPointIsEight;
    case 9: return kCrapsDoPointIsNine;
    case 10: return kCrapsDoPointIsTen;
    case 11: return kCrapsDoNaturalEleven;
    case 12: return kCrapsDoTwelveLoser;
    default: OSAssertNamed("false"); return -1;
    }
}

int CrapsPointRollCall(int total, bool hardWay, bool anyComeBet) {
    switch (total) {
    case 2: return anyComeBet ? kCrapsDoComeBoxLoser : kCrapsDoRollTwo;
    case 3: return anyComeBet ? kCrapsDoComeBoxLoser : kCrapsDoRollThree;
    case 12: return anyComeBet ? kCrapsDoComeBoxLoser : kCrapsDoRollTwelve;
    case 4: return hardWay ? kCrapsDoHardFour : kCrapsDoRollFour;
    case 6: return hardWay ? kCrapsDoHardSix : kCrapsDoRollSix;
    case 8: return hardWay ? kCrapsDoHardEight : kCrapsDoRollEight;
    case 10: return hardWay ? kCrapsDoHardTen : kCrapsDoRollTen;
    case 5: return kCrapsDoRollFive;
    case 7: return kCrapsDoSevenOut;
    case 9: return kCrapsDoRollNine;
    case 11: return kCrapsDoRollEleven;
    default: OSAssertNamed("false"); return -1;
    }
}

int CrapsRollingDiceCall(int point) {
    switch (point) {
    case 4: return kCrapsDoWantFour;
    case 5: return kCrapsDoWantFive;
    case 6: return kCrapsDoWantSix;
    case 8: return kCrapsDoWantEight;
    case 9: return kCrapsDoWantNine;
    case 10: return kCrapsDoWantTen;
    default: return kCrapsDoDiceOut;
    }
}

int CrapsCallTheNumber(CrapsState& state) {
    const int total = state.GetDiceCount();
    if (state.point == 0) return CrapsComeOutRollCall(total);
    return CrapsPointRollCall(total, state.IsHardWay(), state.AnyPlayerMadeThisBet(CrapsBetID::come));
}

int CrapsBanterCall(CrapsState& state) {
    if (state.shooterStreak > 2) return kCrapsDoHotRollBanter;
    if (state.point != 0) return kCrapsDoRegularBanter;
    if (state.roller == state.lastShooter) {
        const bool madeIt = state.lastOutcome == 1 || state.lastOutcome == 4;
        return state.GetNumActivePlayers() > 1 && madeIt ? kCrapsDoSameShooterBanter : kCrapsDoRegularBanter;
    }
    return state.rollCount == 0 ? kCrapsDoNewShooterBanter : kCrapsDoRegularBanter;
}
